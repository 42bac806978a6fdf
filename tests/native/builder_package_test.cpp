/*
 * Builds packages from small projects, in memory or on disk, and checks them both by their raw
 * bytes and by what the runtime's own reader makes of them. A project goes through WritePackage or
 * BuildPackageFile; the trailer at the end of the result then gives the offsets of the other
 * regions. ReadWithRuntimeReader decodes the tables and sections and leaves numbered files in a
 * TempFolder, while DecodeFileBlock unpacks file data by the sizes in the summary. Later tests
 * compare parallel compression with blocks written one by one, and call WriteFileData directly to
 * make a source fail during packing.
 */
#include <gtest/gtest.h>

#include "test_folder.h"

#include <cstring>
#include <filesystem>
#include <numeric>
#include <random>

#include "allocation_meter.h"
#include "base/little_endian.h"
#include "block_writer.h"
#include "compress/block_reader.h"
#include "file_data_writer.h"
#include "file_time.h"
#include "package/check_transform.h"
#include "package/package_reader.h"
#include "package_writer.h"

namespace setup {
namespace {

namespace fs = std::filesystem;
using builder::FileDefinition;
using builder::ListId;
using builder::PackageProject;
using Bytes = std::vector<uint8_t>;

// A folder that lasts as long as the test's scope. The destructor removes it even when a failed
// ASSERT returns from the test early.
class TempFolder {
 public:
  TempFolder() { path_ = test::TestFolder("builder"); }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }
  // Gives a string rather than a path, since that is what the builder and the file helpers are
  // called with here.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // Lists the top level only and sorts it, because directory_iterator promises no order. The order
  // is that of text, so "15.tmp" comes before "9.tmp".
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

// Bytes that LZMA cannot shrink, so packed sizes stay close to the given size. The same seed gives
// the same bytes on every platform, which keeps block and volume sizes repeatable.
Bytes Noise(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes data(size);
  for (auto& b : data) b = static_cast<uint8_t>(rng());
  return data;
}

// Starts with the letters BM and is zero after that, which is enough for the builder to take it
// into an image slot; a section that starts otherwise is refused.
Bytes Bitmap() {
  Bytes bmp(58, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  return bmp;
}

// A fixed time lets tests compare file entries exactly; the builder would otherwise have to look
// for a time elsewhere.
FileDefinition BytesFile(Bytes bytes, std::string destination) {
  FileDefinition file;
  file.bytes = std::move(bytes);
  file.destination = std::move(destination);
  file.fileTime = 133000000000000000LL;
  return file;
}

struct ReadBack {
  SetupPackage package;
  std::vector<std::string> tempFiles;  // names written by the reader
};

// Runs the reader's steps in the order the runtime data needs. The result also lists what the
// folder holds afterwards, so the folder must be empty before if the names are to be compared.
ReadBack ReadWithRuntimeReader(const Bytes& bytes, const TempFolder& temp) {
  ReadBack result;
  MemoryStream file(bytes);
  // The reader puts the file name straight after this prefix, so the slash at the end is needed.
  MemoryStream main = ReadPackageFile(file, temp.Path().string() + "/", result.package);
  // Both calls read on from where the stream stands, settings before lists, so they cannot change
  // places. The empty last argument means no registry answer is given.
  ReadSettingsAndValueRefs(main, result.package.Tables, {});
  ReadMainSectionLists(main, result.package.Tables);
  result.tempFiles = temp.Names();
  return result;
}

// Builds in memory. The summary is copied out only for callers that compare it with the bytes.
Bytes Build(const PackageProject& project, builder::PackageSummary* summary = nullptr) {
  MemoryStream out;
  const auto s = builder::WritePackage(project, out);
  if (summary) *summary = s;
  return out.TakeData();
}

PackageTrailer TrailerOf(const Bytes& package) {
  uint8_t raw[kTrailerSize];
  // The trailer is found from the end alone, so this works whatever comes in front, but the
  // package must be at least kTrailerSize bytes long.
  std::memcpy(raw, package.data() + package.size() - kTrailerSize, kTrailerSize);
  return DecodeTrailer(raw);
}

// Decodes one file's packed content (count, then bytes) from a block at `offset`; the
// block must take exactly `blockSize` bytes of the source.
Bytes DecodeFileBlock(const Bytes& data, size_t offset, int64_t blockSize) {
  MemoryStream source(data);
  source.Seek(offset);
  Bytes content;
  {
    // The inner scope ends the reader before the position in the source is compared below.
    TCompressedBlockReader reader(source, TLZMADecompressor::Create);
    int32_t count = -1;
    EXPECT_TRUE(reader.ReadExact(&count, 4));
    // If the count could not be read it is still -1. It then becomes an empty content and a failed
    // test, not a resize to a huge size.
    content.resize(static_cast<size_t>(std::max(count, 0)));
    EXPECT_TRUE(reader.ReadExact(content.data(), content.size()));
    EXPECT_FALSE(reader.Damaged());
  }
  // Catches an entry in the size table that is too long or too short, even when the content
  // decoded correctly.
  EXPECT_EQ(source.Position(), offset + static_cast<uint64_t>(blockSize));
  return content;
}

// Fills every list the builder knows, reads the package back with the runtime's reader, and
// compares the tables string by string.
TEST(BuilderPackage, EveryListReadsBackWithItsCountComputed) {
  TempFolder temp;
  PackageProject project;
  // Record counts differ per list so a count taken from the wrong setting shows.
  int n = 1;
  for (const auto& list : builder::ListDescriptors()) {
    // List number n gets n records, and each string names its list, record and field, so swapped
    // lists, records or fields all show as a difference.
    for (int r = 0; r < n; ++r) {
      builder::Record record;
      for (size_t f = 0; f < list.fields.size(); ++f)
        record.push_back(std::string(list.name) + std::to_string(r) + "." + std::to_string(f));
      project.List(list.id).push_back(record);
    }
    ++n;
  }
  project.files.push_back(BytesFile({1, 2, 3}, "@$&%04\\one.bin"));
  // The two files differ in mode and record flag, so the file entries below show both a set value
  // and a default.
  project.files.back().existingFileMode = builder::kReplaceOlder;
  project.files.push_back(BytesFile({}, "@$&%04\\empty.bin"));
  project.files.back().record = false;
  auto german = builder::EnglishLanguage();
  german.name = "Deutsch";
  german.identifier = 1031;
  // Text numbers start at 1 and the array at 0, so this is text 41. The other German texts stay
  // the English ones they were copied from.
  german.texts[40] = "Fertigstellen";
  project.languages.push_back(german);
  project.Set(setting::SetupTitle, "Round Trip");
  project.Set(100, "4.5");  // an index given by number

  const ReadBack read = ReadWithRuntimeReader(Build(project), temp);
  const PackageTables& t = read.package.Tables;
  // Counts up again over the same descriptors in the same order, so each count setting must equal
  // the number of records that list was given.
  n = 1;
  for (const auto& list : builder::ListDescriptors())
    EXPECT_EQ(t.Settings.OptionInt(list.countSetting), n++) << list.name;
  EXPECT_EQ(t.Settings.Text(setting::FileCount), "2");
  EXPECT_EQ(t.Settings.Text(setting::LanguageCount), "2");
  EXPECT_EQ(t.Settings.Text(setting::SetupTitle), "Round Trip");
  EXPECT_EQ(t.Settings.Text(100), "4.5");
  // The check value stored in the package must equal the one worked out anew from the settings as
  // they were read back.
  EXPECT_EQ(t.Settings.Text(setting::PackageCheckValue), PackageIntegrityValue(t.Settings));

  // The runtime keeps a list as one flat row of strings, record after record, so the project's
  // records are joined the same way.
  const auto flat = [&](ListId id) {
    std::vector<std::string> strings;
    for (const auto& record : project.List(id)) strings.insert(strings.end(), record.begin(), record.end());
    return strings;
  };
  EXPECT_EQ(t.RegistryEntries, flat(ListId::RegistryEntries));
  EXPECT_EQ(t.UninstallRegistryDeletions, flat(ListId::UninstallRegistryDeletions));
  EXPECT_EQ(t.FontEntries, flat(ListId::FontEntries));
  EXPECT_EQ(t.ShortcutEntries, flat(ListId::ShortcutEntries));
  // Setup runs and uninstall runs are two lists in the project but share one table in the package,
  // with the setup runs first.
  auto runs = flat(ListId::SetupRuns);
  const auto uninstallRuns = flat(ListId::UninstallRuns);
  runs.insert(runs.end(), uninstallRuns.begin(), uninstallRuns.end());
  EXPECT_EQ(t.RunEntries, runs);
  EXPECT_EQ(t.IniEntries, flat(ListId::IniEntries));
  EXPECT_EQ(t.UninstallDeletions, flat(ListId::UninstallDeletions));
  EXPECT_EQ(t.ServerRegistrations, flat(ListId::ServerRegistrations));
  // Without a registry answer every value reference yields its default text (field 3).
  std::vector<std::string> defaults;
  for (const auto& record : project.List(ListId::RegistryValueRefs)) defaults.push_back(record[3]);
  EXPECT_EQ(t.RegistryValues, defaults);

  // Four strings per file: destination, existing-file mode, time and record flag. The second file
  // shows the default mode 1 and the cleared flag as 0.
  EXPECT_EQ(t.FileEntries, (std::vector<std::string>{"@$&%04\\one.bin", "2", "133000000000000000", "1",
                                                     "@$&%04\\empty.bin", "1", "133000000000000000", "0"}));
  EXPECT_EQ(t.LanguageList, (std::vector<std::string>{"English", "1033", "Deutsch", "1031"}));
  // Two languages of 83 texts and one element more make 167. The lookups below rely on this, so
  // the test stops if it differs.
  ASSERT_EQ(t.Texts.ElementCount(), 2u * 83 + 1);
  // Selecting a language changes what Text returns and the tables are const here, so the test
  // works on a copy.
  LanguageTexts texts = t.Texts;
  EXPECT_EQ(texts.Text(41), "Finish");
  ASSERT_TRUE(texts.SelectLanguage(1));
  // The same number gives the German text once language 1 is selected; before that the first
  // language, English, answers.
  EXPECT_EQ(texts.Text(41), "Fertigstellen");
  EXPECT_EQ(texts.Text(35), "Extracting: ");
}

TEST(BuilderPackage, BuiltInEnglishHasATextForEveryNumberTheRuntimeShows) {
  const auto english = builder::EnglishLanguage();
  // These eight numbers must have no text, and the other 75 must have one. A text added to an
  // unused number fails the test just as a missing one does.
  const std::vector<int> unused = {30, 36, 53, 54, 55, 56, 77, 80};
  for (int j = 1; j <= 83; ++j) {
    const bool shown = std::find(unused.begin(), unused.end(), j) == unused.end();
    EXPECT_EQ(!english.texts[j - 1].empty(), shown) << "text " << j;
  }
  // The uninstall page's first press would end the program if these were equal.
  EXPECT_NE(english.texts[63], english.texts[40]);
}

// Image sections are kept in memory by slot, while the license and the unknown type 42 become
// files named after their type number.
TEST(BuilderPackage, SectionsKeepTheirTypesAndImagesLandInTheirSlots) {
  TempFolder temp;
  PackageProject project;
  const Bytes license = {'{', '\\', 'r', 't', 'f', '1', ' ', 'L', '}'};
  project.sections = {{section::SideImage, Bitmap()},
                      {section::LicenseDocument, license},
                      {section::PageImage8, Bitmap()},
                      {42, Bytes(10000, 7)},
                      {42, Bytes{1, 2}}};  // the later one of a type replaces the earlier file
  builder::PackageSummary summary;
  const ReadBack read = ReadWithRuntimeReader(Build(project, &summary), temp);
  // The integrity marker comes last.
  EXPECT_EQ(read.package.SectionTypeTable, (Bytes{0, 5, 15, 8, 42, 42, section::IntegrityMarker}));
  // The builder puts section 0 in front and the marker at the end, so the project's five sections
  // become seven.
  EXPECT_EQ(read.package.Trailer.SectionCount, 7);
  EXPECT_EQ(read.package.Images.ForType(section::SideImage), Bitmap());
  EXPECT_EQ(read.package.Images.ForType(section::PageImage8), Bitmap());
  EXPECT_FALSE(read.package.Images.ForType(section::BannerImage).has_value());
  // No 5.tmp or 8.tmp appears, because the images stay in memory, and the two sections of type 42
  // share one file.
  EXPECT_EQ(read.tempFiles, (std::vector<std::string>{"15.tmp", "42.tmp", "9.tmp"}));
  Bytes body;
  ASSERT_TRUE(ReadWholeFile(temp / "15.tmp", body));
  EXPECT_EQ(body, license);
  ASSERT_TRUE(ReadWholeFile(temp / "42.tmp", body));
  // The first section of type 42 had 10000 bytes. Reading back just two shows that the later one
  // replaced the file and did not merely overwrite its start.
  EXPECT_EQ(body, (Bytes{1, 2}));
}

// The reader stops at a numbered file it cannot write, and says which, instead of leaving the
// run to miss the file later.
TEST(BuilderPackage, ASectionFileThatCannotBeWrittenStopsTheReading) {
  TempFolder temp;
  PackageProject project;
  project.sections = {{section::LicenseDocument, Bytes{'x'}}};
  MemoryStream file(Build(project));
  SetupPackage package;
  // This folder is never created, so a file in it cannot be opened for writing.
  const std::string missing = (temp.Path() / "missing").string() + "/";
  try {
    ReadPackageFile(file, missing, package);
    ADD_FAILURE() << "the reading went on";
  } catch (const TempFileNotWritten& error) {
    // The message is the full path, made of the given prefix and the section's type number, 15 for
    // the license document.
    EXPECT_EQ(std::string(error.what()), missing + "15.tmp");
  }
}

TEST(BuilderPackage, SetupExeIsTheLauncherWithTheRestAppended) {
  TempFolder temp;
  // Runs with the setup stream stored and compressed, since neither the order of the regions nor
  // what the reader finds may depend on it.
  for (const bool storedStream : {false, true}) {
    PackageProject project;
    project.setupStreamCompression.compressed = !storedStream;
    const Bytes launcher = Noise(3000, 1), runtime = Noise(5000, 2);
    project.front = builder::LauncherFront{launcher, runtime};
    project.files.push_back(BytesFile(Noise(20000, 3), "a"));
    project.files.push_back(BytesFile(Bytes(50000, 'x'), "b"));
    builder::PackageSummary summary;
    const Bytes bytes = Build(project, &summary);
    const PackageTrailer t = TrailerOf(bytes);

    // The launcher must stay unchanged at the very start, or the result would not run as a
    // program.
    EXPECT_TRUE(std::equal(launcher.begin(), launcher.end(), bytes.begin()));
    EXPECT_EQ(t.PayloadOffset, launcher.size());
    // The payload is the runtime followed by the integrity record.
    ASSERT_GT(t.PayloadLength, runtime.size() + kIntegrityFooterSize);
    EXPECT_TRUE(std::equal(runtime.begin(), runtime.end(), bytes.begin() + t.PayloadOffset));
    EXPECT_TRUE(std::equal(std::begin(kIntegrityMagic), std::end(kIntegrityMagic),
                           bytes.begin() + t.PayloadOffset + t.PayloadLength - sizeof kIntegrityMagic));
    // The regions follow each other without gaps: the launcher's 3000 bytes, the payload, the
    // setup stream, then the file data.
    EXPECT_EQ(t.StreamOffset, static_cast<int64_t>(t.PayloadOffset + t.PayloadLength));
    EXPECT_EQ(bytes[t.StreamOffset + 8], storedStream ? 0 : 1);  // the block's compressed flag
    EXPECT_EQ(t.FileDataOffset, t.StreamOffset + t.StreamLength);
    EXPECT_EQ(t.Marker, kSetupMarker);
    EXPECT_EQ(t.FileCount, 2);
    // The three positional facts: trailer last, tables at A + B, section types right before the trailer.
    EXPECT_EQ(static_cast<size_t>(t.FileDataOffset + t.FileDataLength + t.FileCount * 8 + t.SectionCount + 50),
              bytes.size());
    EXPECT_EQ(summary.packageSize, bytes.size());

    // Section 17 carries the launcher for the uninstaller when the project has none.
    const ReadBack read = ReadWithRuntimeReader(bytes, temp);
    EXPECT_EQ(read.package.SectionTypeTable, (Bytes{0, section::LauncherImage, section::IntegrityMarker}));
    ASSERT_TRUE(read.package.Integrity.has_value());
    Bytes section17;
    ASSERT_TRUE(ReadWholeFile(temp / "17.tmp", section17));
    // The section holds the bare launcher, without the runtime that follows it in the package.
    EXPECT_EQ(section17, launcher);
    EXPECT_EQ(read.package.FileSizeTable, summary.fileSizeTable);
  }
}

// In the solid layout only the 4-byte count before each file tells where it ends, so the files
// must be read in order. The empty file in the middle still takes a count of 0.
TEST(BuilderPackage, SolidLayoutIsOneBlockOfCountsAndBytes) {
  PackageProject project;
  const std::vector<Bytes> contents = {Noise(9000, 4), {}, Bytes(70000, 'q')};
  for (const Bytes& c : contents) project.files.push_back(BytesFile(c, "f"));
  const Bytes bytes = Build(project);
  const PackageTrailer t = TrailerOf(bytes);
  TempFolder temp;
  EXPECT_EQ(ReadWithRuntimeReader(bytes, temp).package.Tables.Settings.Text(setting::SolidFileData), "1");

  MemoryStream source(bytes);
  // The offset in the trailer counts from the start of the package and leads to the block's
  // header.
  source.Seek(static_cast<uint64_t>(t.FileDataOffset));
  {
    TCompressedBlockReader reader(source, TLZMADecompressor::Create);
    for (const Bytes& expected : contents) {
      int32_t count = -1;
      ASSERT_TRUE(reader.ReadExact(&count, 4));
      Bytes content(static_cast<size_t>(count));
      ASSERT_TRUE(reader.ReadExact(content.data(), content.size()));
      EXPECT_EQ(content, expected);
    }
    uint8_t extra;
    EXPECT_EQ(reader.Read(&extra, 1), 0u);  // nothing after the last file
  }
  // The one block takes up the whole file data region, with nothing left between it and the size
  // table.
  EXPECT_EQ(source.Position(), static_cast<uint64_t>(t.FileDataOffset + t.FileDataLength));
}

// A package built in volumes, with its data joined again so that blocks crossing a volume border
// can be decoded as one piece.
struct VolumeBuild {
  builder::PackageSummary summary;
  Bytes package;
  Bytes data;  // the concatenated file-data stream: package region, then volumes 2, 3, ...
  std::vector<std::string> names;
};

// Takes the project by value, so the layout set here does not reach the caller, who may build the
// same project again with another volume size.
VolumeBuild BuildVolumes(PackageProject project, uint64_t volumeSize, const TempFolder& temp) {
  project.layout.kind = builder::FileLayoutKind::Volumes;
  project.layout.volumeSize = volumeSize;
  project.layout.volumeNamePattern = "vol@$&%19-@$&%19.bin";  // only the first token is replaced
  VolumeBuild build;
  // Empties the folder, because volumes left by an earlier build would turn up in names and hide
  // that the new build wrote fewer.
  for (const auto& entry : fs::directory_iterator(temp.Path())) fs::remove_all(entry);
  build.summary = builder::BuildPackageFile(project, temp / "setup.exe");
  EXPECT_TRUE(ReadWholeFile(temp / "setup.exe", build.package));
  const PackageTrailer t = TrailerOf(build.package);
  build.data.assign(build.package.begin() + t.FileDataOffset,
                    build.package.begin() + t.FileDataOffset + t.FileDataLength);
  // The package counts as volume 1, so with three continuation volumes this reads volumes 2 to 4.
  for (int v = 2; v <= build.summary.continuationVolumes + 1; ++v) {
    Bytes volume;
    // EXPECT is used throughout this function because ASSERT needs a function that returns void.
    EXPECT_TRUE(ReadWholeFile(temp / ("vol" + std::to_string(v) + "-@$&%19.bin"), volume)) << v;
    EXPECT_LE(volume.size(), volumeSize);
    build.data.insert(build.data.end(), volume.begin(), volume.end());
  }
  build.names = temp.Names();
  return build;
}

// The size table holds no offsets, so each block starts where the sizes before it add up to. The
// last sum must reach the end of the data, which rules out padding and stray bytes.
void ExpectFilesDecode(const VolumeBuild& build, const std::vector<Bytes>& contents) {
  ASSERT_EQ(build.summary.fileSizeTable.size(), contents.size());
  size_t offset = 0;
  for (size_t i = 0; i < contents.size(); ++i) {
    EXPECT_EQ(DecodeFileBlock(build.data, offset, build.summary.fileSizeTable[i]), contents[i]) << i;
    offset += static_cast<size_t>(build.summary.fileSizeTable[i]);
  }
  EXPECT_EQ(offset, build.data.size());
}

// Each file's block declares a dictionary no larger than the file needs (in the header's
// steps, from 4 KiB), so the runtime allocates little for small files; the bytes still decode.
TEST(BuilderPackage, PerFileBlocksDeclareNoMoreDictionaryThanTheirFile) {
  struct Case {
    size_t size;
    uint32_t dictionary;
  };
  // The 4-byte count is part of the input, so 30000 bytes need room for 30004 and get 32768.
  // 200000 bytes are more than 196608 and so get 262144, while the empty file gets the smallest
  // size.
  const Case cases[] = {{100, 4096}, {30000, 32768}, {200000, 262144}, {0, 4096}};
  TempFolder temp;
  PackageProject project;
  // Far more than any of these files needs, so the size declared in each block comes from the file
  // and not from this limit.
  project.fileDataCompression.dictionarySize = 8u << 20;
  std::vector<Bytes> contents;
  for (const Case& c : cases) {
    contents.push_back(Noise(c.size, static_cast<uint32_t>(c.size)));
    project.files.push_back(BytesFile(contents.back(), "f"));
  }
  // With volumes of 1 GiB all blocks stay in the package, and this layout gives each file a block
  // of its own.
  const VolumeBuild build = BuildVolumes(project, 1u << 30, temp);
  ExpectFilesDecode(build, contents);
  size_t offset = 0;
  // A block starts with its header and the first chunk's checksum. The LZMA data then begins with
  // one property byte, followed by the dictionary size in four bytes.
  constexpr size_t kDictionaryAt = TCompressedBlockReader::kHeaderSize + TCompressedBlockReader::kChunkCrcSize + 1;
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_LE(offset + kDictionaryAt + 4, build.data.size());
    EXPECT_EQ(ReadLittleEndian<uint32_t>(&build.data[offset + kDictionaryAt]), cases[i].dictionary) << cases[i].size;
    offset += static_cast<size_t>(build.summary.fileSizeTable[i]);
  }
}

TEST(BuilderPackage, VolumeLayoutSplitsTheBlocksAtTheVolumeSize) {
  TempFolder temp;
  PackageProject project;
  // Noise keeps the blocks near their input size: about 83000 bytes in total, which need four
  // parts of 25000. The empty file checks that a block is written even without content.
  const std::vector<Bytes> contents = {Noise(30000, 5), Noise(12000, 6), {}, Noise(41000, 7)};
  for (const Bytes& c : contents) project.files.push_back(BytesFile(c, "f"));

  const VolumeBuild build = BuildVolumes(project, 25000, temp);
  const PackageTrailer t = TrailerOf(build.package);
  EXPECT_EQ(t.FileDataLength, 25000);  // the package holds the first part in full
  const size_t total = build.data.size();
  // Rounds up to whole volumes and leaves out the package itself: a little over 83000 bytes gives
  // 4 volumes, so 3 continuations.
  EXPECT_EQ(build.summary.continuationVolumes, static_cast<int>((total + 24999) / 25000) - 1);
  EXPECT_EQ(build.names,
            (std::vector<std::string>{"setup.exe", "vol2-@$&%19.bin", "vol3-@$&%19.bin", "vol4-@$&%19.bin"}));
  ExpectFilesDecode(build, contents);

  // The reader gets the package alone, since the tables and the size table lie in it and not in
  // the other volumes.
  const ReadBack read = ReadWithRuntimeReader(build.package, temp);
  EXPECT_EQ(read.package.Tables.Settings.Text(setting::SolidFileData), "0");
  // The pattern is stored with its tokens unchanged; the volume number is put in when a name is
  // needed.
  EXPECT_EQ(read.package.Tables.Settings.Text(setting::VolumeNamePattern), "vol@$&%19-@$&%19.bin");
  EXPECT_EQ(read.package.FileSizeTable, build.summary.fileSizeTable);
}

TEST(BuilderPackage, ABlockEndingExactlyAtTheEndOfVolumeOneStartsTheNextAtVolumeTwo) {
  TempFolder temp;
  PackageProject project;
  const std::vector<Bytes> contents = {Noise(7000, 8), Noise(3000, 9)};
  for (const Bytes& c : contents) project.files.push_back(BytesFile(c, "f"));
  // The first build only serves to learn how long the first block is; its volume size is large
  // enough to keep everything in one piece.
  const uint64_t firstBlock = static_cast<uint64_t>(BuildVolumes(project, 1u << 20, temp).summary.fileSizeTable[0]);

  // With exactly that size the first block fills the package to its last byte. A slip by one would
  // move a byte across the border or start an empty volume.
  const VolumeBuild split = BuildVolumes(project, firstBlock, temp);
  EXPECT_EQ(TrailerOf(split.package).FileDataLength, static_cast<int64_t>(firstBlock));
  ASSERT_EQ(split.summary.continuationVolumes, 1);
  Bytes volume2;
  ASSERT_TRUE(ReadWholeFile(temp / "vol2-@$&%19.bin", volume2));
  // The second volume is the second block and nothing else, so no byte of the first block spilled
  // over.
  EXPECT_EQ(static_cast<int64_t>(volume2.size()), split.summary.fileSizeTable[1]);
  ExpectFilesDecode(split, contents);

  // When that block is the last one, no volume 2 is written at all.
  project.files.pop_back();
  const VolumeBuild last = BuildVolumes(project, firstBlock, temp);
  EXPECT_EQ(last.summary.continuationVolumes, 0);
  EXPECT_EQ(last.names, std::vector<std::string>{"setup.exe"});
}

// The project still names a file with content, but under this marker the builder packs none of it.
// The entry stays in the table, and its packed size is 0.
TEST(BuilderPackage, UninstallerMarkerCarriesNoFileData) {
  PackageProject project;
  project.marker = kUninstallMarker;
  project.files.push_back(BytesFile(Noise(5000, 10), "@$&%04\\a"));
  const Bytes bytes = Build(project);
  const PackageTrailer t = TrailerOf(bytes);
  EXPECT_EQ(t.Marker, kUninstallMarker);
  EXPECT_EQ(t.FileDataLength, 0);
  EXPECT_EQ(t.FileDataOffset, t.StreamOffset + t.StreamLength);
  TempFolder temp;
  const ReadBack read = ReadWithRuntimeReader(bytes, temp);
  EXPECT_EQ(read.package.FileSizeTable, std::vector<int64_t>{0});
  EXPECT_EQ(read.package.Tables.FileEntries.size(), 4u);
}

TEST(BuilderPackage, FileTimeDefaultsToTheSourceModificationTime) {
  TempFolder temp;
  const std::string source = temp / "payload.txt";
  ASSERT_TRUE(WriteWholeFile(source, "abc", 3));
  // 2021-01-01 00:00:00 UTC plus 0.5 s.
  const auto when = std::chrono::system_clock::from_time_t(1609459200) + std::chrono::milliseconds(500);
  // The clock of file times may start in another year than the system clock, so the time has to be
  // converted.
  fs::last_write_time(source, std::chrono::file_clock::from_sys(when));
  PackageProject project;
  FileDefinition file;
  file.sourcePath = source;
  file.destination = "d";
  project.files.push_back(file);
  const ReadBack read = ReadWithRuntimeReader(Build(project), temp);
  // 1609459200 s plus the 11644473600 s from 1601 to 1970, in 100 ns steps, is 132539328000000000.
  // The half second adds 5000000, so a time cut to whole seconds would fail here.
  EXPECT_EQ(read.package.Tables.FileEntries.at(2), std::to_string(132539328000000000LL + 5000000));
}

// Each case spoils one thing in a fresh project and expects a BuildError that names the place in
// the project and the reason.
TEST(BuilderPackage, RefusesWhatThePackageCannotCarry) {
  TempFolder temp;
  const std::string tooLarge = temp / "sparse.bin";  // one byte more than an i32 count holds
  ASSERT_TRUE(WriteWholeFile(tooLarge, "", 0));
  // Extending the file gives it its size without writing 2 GiB of content. 2147483648 is one more
  // than INT32_MAX.
  fs::resize_file(tooLarge, uint64_t{1} << 31);
  using Edit = std::function<void(PackageProject&)>;
  // The second part need only occur somewhere in the message. Places are named as in the project:
  // sections count from 0, while texts count from 1, so texts[4] is reported as texts.5.
  const std::pair<Edit, std::string> cases[] = {
      {[&](PackageProject& p) {
         FileDefinition f;
         f.sourcePath = tooLarge;
         p.files.push_back(f);
       },
       "files[0].source: 2147483648 bytes; a packed file holds at most 2147483647 bytes"},
      {[](PackageProject& p) {
         p.sections.push_back({section::BannerImage, {'X', 'Y'}});
       },
       "sections[0]: type 4 is an image slot"},
      {[](PackageProject& p) { p.List(ListId::FontEntries).push_back({"only one field"}); },
       "fonts[0]: 1 fields, expected 2"},
      {[](PackageProject& p) { p.Set(setting::SetupTitle, std::string("a\0b", 3)); },
       "settings.65: contains a zero byte"},
      {[](PackageProject& p) { p.languages[0].texts[4] = std::string(1, '\0'); },
       "languages[0].texts.5: contains a zero byte"},
      {[](PackageProject& p) {
         // One section more than the limit named in the message.
         p.sections.assign(255, {20, {}});
       },
       "at most 254"},
      {[](PackageProject& p) {
         // Without the token every volume would get the same name.
         p.layout = {builder::FileLayoutKind::Volumes, 1000, "disk.bin"};
       },
       "layout.namePattern: must contain \"@$&%19\""},
      {[](PackageProject& p) {
         // Volumes lie beside the package, so the pattern may not lead into another folder.
         p.layout = {builder::FileLayoutKind::Volumes, 1000, "sub/d@$&%19"};
       },
       "layout.namePattern: must be a plain file name"},
      {[](PackageProject& p) {
         // Volumes that hold no bytes could never take up the data.
         p.layout = {builder::FileLayoutKind::Volumes, 0, "d@$&%19"};
       },
       "layout.volumeSize"},
      {[](PackageProject& p) { p.fileDataCompression.dictionarySize = 64u << 20; },
       "compression.fileData.dictionarySize"},
      {[](PackageProject& p) {
         FileDefinition f;
         f.sourcePath = "no/such/file";
         p.files.push_back(f);
       },
       "files[0].source: missing source file 'no/such/file'"},
      {[](PackageProject& p) { p.marker = 0x42; }, "marker"},
  };
  for (const auto& [edit, expected] : cases) {
    PackageProject project;
    edit(project);
    MemoryStream out;
    try {
      builder::WritePackage(project, out);
      ADD_FAILURE() << "accepted; expected: " << expected;
    } catch (const builder::BuildError& error) {
      EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
    EXPECT_EQ(out.Size(), 0u) << expected;  // refused before anything was written
  }
}

// Packs a 100 MiB source in both layouts and bounds the memory in use, so a change that loads
// whole files fails here.
TEST(BuilderPackage, LargeFilesStreamThroughWithoutBeingHeldInMemory) {
  TempFolder temp;
  const std::string source = temp / "big.bin";
  {
    auto file = FileStream::Open(source, FileStream::Mode::Create);
    ASSERT_TRUE(file);
    Bytes piece(1 << 20);
    for (size_t i = 0; i < 100; ++i) {
      // Each piece counts upwards from its own number, wrapping after 255, so the file is written
      // with a single 1 MiB buffer.
      std::iota(piece.begin(), piece.end(), static_cast<uint8_t>(i));
      ASSERT_TRUE(file->WriteAll(piece.data(), piece.size()));
    }
    ASSERT_TRUE(file->Close());
  }
  for (const auto kind : {builder::FileLayoutKind::Solid, builder::FileLayoutKind::Volumes}) {
    PackageProject project;
    // One layout is compressed and the other stored, so both ways of writing file data are
    // measured. The stored size can also be worked out exactly.
    project.fileDataCompression.compressed = kind == builder::FileLayoutKind::Solid;
    project.fileDataCompression.level = 1;
    // 100 MiB does not fit into one volume of 64 MiB, so the second layout has to cross into a
    // continuation volume as well.
    project.layout = {kind, 64u << 20, "big@$&%19.bin"};
    FileDefinition file;
    file.sourcePath = source;
    file.destination = "big.bin";
    project.files.push_back(file);
    // Created after the source is written and the project is filled, just before the build it
    // measures.
    test::AllocationMeter meter;
    const auto summary = builder::BuildPackageFile(project, temp / "setup.exe");
    // The setup stream's LZMA encoder takes about 12 MiB; the file itself is 100 MiB.
    EXPECT_LT(meter.PeakBytes(), 24u << 20);
    const int64_t packed = 4 + (100 << 20);  // count and bytes
    // A stored block has a 9-byte header and a 4-byte checksum for every 4096 bytes begun. For
    // 104857604 bytes that is 25601 chunks, so 9 + 104857604 + 102404 = 104960017.
    const int64_t storedBlock = 9 + packed + 4 * ((packed + 4095) / 4096);
    // In the solid layout a file has no block of its own, so the table holds its size before
    // compression, count included. Otherwise it holds the length of its block.
    EXPECT_EQ(summary.fileSizeTable.at(0), kind == builder::FileLayoutKind::Solid ? packed : storedBlock);
    // The package size in the summary is that of setup.exe alone, without the continuation
    // volumes.
    EXPECT_EQ(fs::file_size(temp / "setup.exe"), summary.packageSize);
  }
}

}  // namespace
}  // namespace setup

namespace setup {
namespace {

// Per file the blocks are compressed on every core at once; the file data must still be the
// blocks of the files one after another, in file order, as one thread would write them.
TEST(BuilderPackage, PerFileBlocksCompressedInParallelLieInFileOrder) {
  PackageProject project;
  // A volume size this large keeps every block in the package, so the file data can be compared as
  // one range.
  project.layout = {builder::FileLayoutKind::Volumes, 1u << 30, "d@$&%19.bin"};
  std::mt19937 random(7);
  Bytes expected;
  for (int i = 0; i < 300; ++i) {
    FileDefinition file;
    file.destination = "@$&%04\\f" + std::to_string(i);
    file.fileTime = 0;
    // Sizes from empty to 200 KiB, half of them compressible, so blocks finish out of order.
    Bytes content(random() % (200u << 10));
    // Odd files are noise and even ones repeat one byte.
    for (auto& byte : content) byte = static_cast<uint8_t>(i % 2 ? random() : i);
    file.bytes = content;
    // Rebuilds what the builder packs for a file: the length as a 4-byte little-endian number,
    // then the content.
    Bytes packed(4);
    WriteLittleEndian(packed.data(), static_cast<int32_t>(content.size()));
    packed.insert(packed.end(), content.begin(), content.end());
    MemoryStream block;
    builder::BlockCompression compression = project.fileDataCompression;
    // The block depends on the input size it is told, so it must be the packed size including the
    // count, or the bytes would differ from the builder's.
    compression.inputSize = packed.size();
    ASSERT_TRUE(builder::WriteBlock(block, packed.data(), packed.size(), compression));
    // The expected data is put together one file at a time in project order, before the builder
    // runs.
    expected.insert(expected.end(), block.Data().begin(), block.Data().end());
    project.files.push_back(std::move(file));
  }
  MemoryStream out;
  const auto summary = builder::WritePackage(project, out);
  const auto& bytes = out.Data();
  const auto region = bytes.begin() + summary.trailer.FileDataOffset;
  // Compares bytes rather than decoded content, so a different order and different compression
  // settings would both show.
  EXPECT_EQ(Bytes(region, region + summary.trailer.FileDataLength), expected);
}

}  // namespace
}  // namespace setup

namespace setup {
namespace {

// A source that shrank after it was resolved fails the build with its own message, in either
// layout, while the blocks of the files after it are still being compressed.
TEST(BuilderPackage, SourceThatShrankWhilePackingStopsTheBuild) {
  const fs::path folder = test::TestFolder("shrank");
  const std::string shrunk = (folder / "shrunk.bin").string();
  {
    auto file = FileStream::Open(shrunk, FileStream::Mode::Create);
    ASSERT_TRUE(file && file->WriteAll("ten bytes!", 10) && file->Close());
  }
  // Sized once and never grown, because the resolved files below keep pointers into it.
  std::vector<FileDefinition> definitions(60);
  std::vector<builder::ResolvedFile> files;
  for (size_t i = 0; i < definitions.size(); ++i) {
    // The short source stands in the middle, so there are blocks before it to write and 39 files
    // after it that may already be in work.
    if (i == 20)
      definitions[i].sourcePath = shrunk;
    else
      definitions[i].bytes = Noise(20000 + 1000 * i, static_cast<unsigned>(i));
    // Claims 5000 bytes for a file that holds ten, which looks to the writer just like a source
    // that shrank after its size was taken.
    const uint64_t size = i == 20 ? 5000 : definitions[i].bytes->size();
    files.push_back({&definitions[i], "files[" + std::to_string(i) + "]", size, 0});
  }
  for (const auto kind : {builder::FileLayoutKind::Solid, builder::FileLayoutKind::Volumes}) {
    PackageProject project;
    project.layout = {kind, 1u << 30, "d@$&%19.bin"};
    MemoryStream memory;
    builder::LimitedStream out(memory, INT32_MAX);
    try {
      // Called directly with the sizes made up above. WritePackage works from the project and
      // would find the file's real size.
      builder::WriteFileData(project, files, out, {});
      ADD_FAILURE() << "the shrunk source was packed";
    } catch (const builder::BuildError& error) {
      // The message must name file 20 with its path, whatever the blocks of the other files are
      // doing at that moment.
      EXPECT_NE(std::string(error.what()).find("files[20].source: '" + shrunk + "' could not be read completely"),
                std::string::npos)
          << error.what();
    }
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace setup
