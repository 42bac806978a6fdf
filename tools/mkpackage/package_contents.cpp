/*
 * Reads a finished package back with the runtime's own readers. OpenPackage comes first and
 * gathers the tables, settings and section bodies into an OpenedPackage; ReadFileContents then
 * reopens the file by its stored path and streams each file's content to a sink. Solid packages
 * are decoded through one block reader for all files, others through a new reader for each file,
 * fed by a chain that crosses volumes. Unsound data is thrown as PackageDamaged, while a package
 * that cannot be opened is a BuildError.
 */
#include "package_contents.h"

#include <algorithm>
#include <filesystem>
#include <random>

#include "build_error.h"
#include "compress/block_reader.h"
#include "compress/crc32.h"
#include "package/file_content.h"
#include "package/file_names.h"
#include "package/package_data_check.h"
#include "package/package_reader.h"
#include "package/record_fields.h"
#include "package/setting_index.h"
#include "package_writer.h"

namespace setup::builder {
namespace {

namespace fs = std::filesystem;

// Content moves in pieces of this size: 150000 bytes reach the sink as 65536, 65536 and 18928.
constexpr size_t kPieceSize = 64 * 1024;

[[noreturn]] void Damaged(const std::string& what) { throw PackageDamaged(what); }

// The runtime's reading writes the sections it does not keep as numbered files into a
// folder of its own; this one lives as long as the reading.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
      std::error_code error;
      path_ = fs::temp_directory_path(error) / ("mkpackage-read-" + std::to_string(random()));
      // create_directory returns false for a folder that already exists, so another reader's
      // folder is never taken over; the next attempt draws a new name.
      if (!error && fs::create_directory(path_, error) && !error) return;
    }
    throw BuildError("cannot create a temporary folder to read the package in");
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code is used because an exception leaving a destructor would end
    // the program.
    fs::remove_all(path_, ignored);
  }
  // A copy would remove the folder while the other object still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // Joining an empty name adds the trailing separator, so that a caller can append a file name
  // directly.
  std::string Path() const { return (path_ / "").string(); }

 private:
  fs::path path_;
};

// A window onto `length` bytes of `file` from `offset`: a block reader never reads beyond
// the region it was given.
class RegionStream final : public Stream {
 public:
  RegionStream(Stream& file, uint64_t offset, uint64_t length) : file_(file), offset_(offset), length_(length) {}
  size_t Read(void* buffer, size_t count) override {
    // position_ never passes length_, so the subtraction cannot wrap. With length 100 and position
    // 90, a request for 64 bytes is cut to 10.
    count = static_cast<size_t>(std::min<uint64_t>(count, length_ - position_));
    // Seeks before every read, because the underlying file is shared and its position may have
    // been moved by another reader.
    if (count == 0 || !file_.Seek(offset_ + position_)) return 0;
    const size_t got = file_.Read(buffer, count);
    position_ += got;
    return got;
  }
  size_t Write(const void*, size_t) override { return 0; }
  bool Seek(uint64_t position) override {
    if (position > length_) return false;
    position_ = position;
    return true;
  }
  uint64_t Position() const override { return position_; }
  uint64_t Size() const override { return length_; }

 private:
  Stream& file_;
  uint64_t offset_, length_, position_ = 0;
};

std::unique_ptr<FileStream> OpenOrFail(const std::string& path) {
  auto file = FileStream::Open(path, FileStream::Mode::Read);
  if (!file) throw BuildError("cannot read '" + path + "'");
  return file;
}

// One file's content from its block: a 32-bit count, then the bytes, checked against the
// record's CRC when there is one.
void DecodeContent(TCompressedBlockReader& reader, const OpenedPackage& opened, size_t index,
                   const FileContentSink& sink) {
  const std::string name = "file " + std::to_string(index + 1);
  // In a solid block the next count follows directly on the previous file's bytes, so files must
  // be decoded in order and to their last byte, even when the sink ignores them.
  const std::optional<uint32_t> count = ReadContentCount(reader);
  if (!count) Damaged(name + ": its size cannot be read or is negative");
  if (sink.begin) sink.begin(index);
  std::vector<uint8_t> piece(kPieceSize);
  uint32_t crc = 0;
  // An empty file skips the loop; its CRC stays 0, and begin and end are still called.
  for (uint64_t left = *count; left > 0;) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(left, piece.size()));
    if (!reader.ReadExact(piece.data(), n)) Damaged(name + ": its data is damaged or short");
    // The previous result is passed back in, so the CRC runs over the whole content and not over
    // one piece.
    crc = Crc32(piece.data(), n, crc);
    if (sink.write) sink.write(piece.data(), n);
    left -= n;
  }
  const auto& integrity = opened.package.Integrity;
  // The sink has already received the bytes by now. Only the end callback tells it that they
  // passed, so a sink must treat content as provisional until then.
  if (integrity && integrity->ContentCrcs[index] != crc) Damaged(name + ": content does not match its CRC");
  if (sink.end) sink.end(index, *count);
}

// The compressed bytes of the files one after another, from the package's region and then
// from each continuation volume in turn.
class VolumeChain {
 public:
  VolumeChain(const OpenedPackage& opened, Stream& file)
      : opened_(opened),
        current_(std::make_unique<RegionStream>(file, opened.package.Trailer.FileDataOffset,
                                                opened.package.Trailer.FileDataLength)) {}

  // A file's block may straddle volumes: if 100 bytes are wanted and 30 are left, the loop takes
  // 30, moves to the next volume and takes the other 70.
  void ReadInto(MemoryStream& target, uint64_t count) {
    std::vector<uint8_t> piece(kPieceSize);
    while (count > 0) {
      const size_t got = current_->Read(piece.data(), static_cast<size_t>(std::min<uint64_t>(count, piece.size())));
      if (got == 0) {
        NextVolume();
        continue;
      }
      target.Write(piece.data(), got);
      count -= got;
    }
  }

 private:
  void NextVolume() {
    ++number_;
    // Also what ends the loop in ReadInto when the sizes ask for more data than the volumes hold.
    if (!VolumeWasMade(opened_.package, number_)) Damaged("the file data runs past the last volume");
    const std::string path =
        (fs::path(opened_.path).parent_path() /
         PlainVolumeFileName(opened_.package.Tables.Settings.Text(setting::VolumeNamePattern), number_))
            .string();
    volume_ = FileStream::Open(path, FileStream::Mode::Read);
    if (!volume_) Damaged("continuation volume " + std::to_string(number_) + " '" + path + "' is missing");
    // The old region refers to the stream just replaced, so it has to be exchanged before the next
    // read.
    current_ = std::make_unique<RegionStream>(*volume_, 0, volume_->Size());
  }

  const OpenedPackage& opened_;
  // Declared before current_ and therefore destroyed after it, as current_ may refer to this
  // stream.
  std::unique_ptr<FileStream> volume_;
  std::unique_ptr<Stream> current_;
  // The volume being read; 1 is the package itself, so the first continuation volume is 2.
  int number_ = 1;
};

}  // namespace

std::string PlainVolumeFileName(const std::string& pattern, int number) {
  const std::string name = VolumeFileName(pattern, number);
  // The pattern comes from the package, so a result with a separator or colon, such as "../data2",
  // is refused and volumes are looked for only beside the package.
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\:") != std::string::npos)
    Damaged("the volume name '" + name + "' is no plain file name");
  return name;
}

OpenedPackage OpenPackage(const std::string& path) {
  OpenedPackage opened;
  opened.path = path;
  const auto file = OpenOrFail(path);
  opened.fileSize = file->Size();
  opened.packageEnd = PackageEndOf(*file);
  // The folder vanishes when this function returns, so every section body has to be in memory by
  // then.
  const ScratchFolder scratch;
  MemoryStream mainSection = ReadPackageFile(*file, scratch.Path(), opened.package);
  // Settings and lists are taken from the same main section stream one after the other, so these
  // two calls must keep their order.
  ReadSettingsAndValueRefs(mainSection, opened.package.Tables, {});
  ReadMainSectionLists(mainSection, opened.package.Tables);
  const auto& types = opened.package.SectionTypeTable;
  for (size_t i = 1; i < types.size(); ++i) {
    ReadSectionBody section{types[i], {}};
    // Image sections come from the package object, with an empty body when there is none; the
    // others were left in the scratch folder, type 7 as "7.tmp".
    if (IsImageSectionType(types[i]))
      section.body = opened.package.Images.ForType(types[i]).value_or(std::vector<uint8_t>{});
    else
      ReadWholeFile(scratch.Path() + std::to_string(types[i]) + ".tmp", section.body);
    opened.sections.push_back(std::move(section));
  }
  opened.solid = opened.package.Tables.Settings.IsOptionSet(setting::SolidFileData);
  const size_t files = opened.package.Tables.FileEntries.size() / record::FileEntries;
  if (files != opened.package.FileSizeTable.size() && opened.package.Trailer.Marker == kSetupMarker)
    Damaged("the file list and the file size table differ in length");
  // DecodeContent indexes ContentCrcs by file number and relies on this check.
  if (opened.package.Integrity && opened.package.Integrity->ContentCrcs.size() != files)
    Damaged("the integrity record names another number of files");
  return opened;
}

void ReadFileContents(const OpenedPackage& opened, const FileContentSink& sink) {
  const SetupPackage& package = opened.package;
  // With any other marker the function returns without calling the sink.
  if (package.Trailer.Marker != kSetupMarker) return;
  const auto file = OpenOrFail(opened.path);
  const fs::path folder = fs::path(opened.path).parent_path();
  // Runs before any content is decoded, so damage found here reaches the caller before the sink
  // has seen a byte.
  CheckPackageData(package, *file, !opened.solid, [&](int number) -> std::unique_ptr<Stream> {
    const std::string name = PlainVolumeFileName(package.Tables.Settings.Text(setting::VolumeNamePattern), number);
    return FileStream::Open((folder / name).string(), FileStream::Mode::Read);
  });
  const size_t files = package.FileSizeTable.size();
  if (files == 0) return;
  if (opened.solid) {
    RegionStream region(*file, package.Trailer.FileDataOffset, package.Trailer.FileDataLength);
    TCompressedBlockReader reader(region, TLZMADecompressor::Create);
    if (!reader.HeaderAccepted()) Damaged("the file data's block header is refused");
    for (size_t i = 0; i < files; ++i) DecodeContent(reader, opened, i, sink);
    // Data left over after the last file counts as damage too.
    if (!reader.AtEnd()) Damaged("the file data goes on past the last file");
    return;
  }
  // Lives outside the loop because it remembers where the previous file's compressed bytes ended.
  VolumeChain chain(opened, *file);
  for (size_t i = 0; i < files; ++i) {
    MemoryStream compressed;
    chain.ReadInto(compressed, static_cast<uint32_t>(package.FileSizeTable[i]));
    // Filling the stream left its position at the end; without this the reader would find no data.
    compressed.Seek(0);
    TCompressedBlockReader reader(compressed, TLZMADecompressor::Create);
    if (!reader.HeaderAccepted()) Damaged("file " + std::to_string(i + 1) + ": its block header is refused");
    DecodeContent(reader, opened, i, sink);
  }
}

}  // namespace setup::builder
