// Damage anywhere in a package is found before anything is written: cuts and one-bit flips
// over the whole package file and inside each continuation volume, for a solid, a per-file
// and a three-volume package, each written by the builder and by the test tree's independent
// writer; every case ends as a corrupted setup and leaves the existing files as they were.
// Damage that keeps the chunk CRCs consistent never replaces a file.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/little_endian.h"
#include "compress/crc32.h"
#include "file_system.h"
#include "install/file_extraction_win.h"
#include "install/installation_win.h"
#include "install_fixture.h"
#include "package/file_names.h"
#include "package/package_reader.h"
#include "scratch_folder.h"

namespace setup::test {
namespace {

using test_support::ReadFileBytes;
using test_support::WriteFileBytes;
using Bytes = std::vector<uint8_t>;

constexpr int64_t kTime = 132366980967890000;
const char* const kNames[] = {"first.bin", "second.bin", "third.bin"};
const Bytes kOld = {'o', 'l', 'd'};

struct Layout {
  const char* name;
  builder::FileLayoutKind kind;
  bool compressed;
  int volumes;  // package file and continuation volumes
};
const Layout kLayouts[] = {{"solid", builder::FileLayoutKind::Solid, true, 1},
                           {"per file", builder::FileLayoutKind::Volumes, true, 1},
                           {"three volumes", builder::FileLayoutKind::Volumes, false, 3}};

struct Writer {
  const char* name;
  PackageWriter kind;
};
const Writer kWriters[] = {{"builder", PackageWriter::Builder}, {"independent writer", PackageWriter::Independent}};

enum class Damage { Cut, Flip };
struct DamageCase {
  int file;  // 0 the package, 1.. continuation volume 2..
  Damage kind;
  size_t offset;
  uint8_t mask;
};

class IntegrityTest : public testing::Test {
 protected:
  builder::PackageProject Project(const Layout& layout) const {
    builder::PackageProject project = ProjectWithTitle("Integrity test");
    project.layout.kind = layout.kind;
    project.layout.volumeNamePattern = "disk@$&%19.bin";
    project.fileDataCompression.compressed = layout.compressed;
    for (int i = 0; i < 3; ++i)
      project.files.push_back(
          FileOf(std::string("@$&%04\\") + kNames[i], NoiseBytes(2000 + 1000 * i, i + 1), 1, kTime));
    // Stored data of 2000 + 3000 + 4000 bytes and their framing over three volumes.
    project.layout.volumeSize = layout.volumes == 3 ? 3500 : 1u << 30;
    return project;
  }

  std::string PathOf(int file) const {
    return file == 0 ? Package() : scratch_.Path() + "disk" + std::to_string(file + 1) + ".bin";
  }
  std::string Package() const { return scratch_.Path() + "setup.pkg"; }
  std::string Destination(int i) const { return target_ + kNames[i]; }

  // Volumes of an earlier package would be taken for this one's.
  void RemoveVolumes() const {
    for (int file = 1; file <= 3; ++file) DeleteFileA(PathOf(file).c_str());
  }

  void PlantOldFiles() const {
    test_support::RemoveTree(target_);
    CreateDirectoryA(target_.c_str(), nullptr);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(WriteFileBytes(Destination(i), kOld));
  }

  // The run up to its end: reading at start-up (`load`, which may write the package first),
  // then the installation.
  ExitCode Install(const std::function<std::unique_ptr<LoadedPackage>()>& load) {
    try {
      const std::unique_ptr<LoadedPackage> loaded = load();
      loaded->installDir = target_;
      RunInstallation(loaded->Context(), ui_);
    } catch (const PackageDamaged&) {
      return ExitCode::PackageDamaged;
    } catch (const RunEnding& end) {
      return end.Code();
    }
    return ExitCode::Finished;
  }

  void ExpectOldFilesOnly(const std::string& label) const {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFileBytes(Destination(i)), kOld) << label << ": " << kNames[i];
    EXPECT_EQ(FilesIn(target_).size(), 3u) << label;
  }

  test_support::ScratchFolder scratch_{"integrity"};
  std::string target_ = scratch_.Path() + "target\\";
  RecordingUi ui_;
};

struct InstalledFile {
  Bytes bytes;
  FileTimes times;
};

// Every file under `folder`, by its path relative to it.
std::map<std::string, InstalledFile> InstalledTree(const std::string& folder) {
  std::map<std::string, InstalledFile> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) {
      const std::string path = entry.path().string();
      InstalledFile& file = tree[std::filesystem::relative(entry.path(), folder).string()];
      file.times = TimesOf(path);  // before the read, which may touch the last-access time
      file.bytes = *ReadFileBytes(path);
    }
  return tree;
}

// Both writers' packages of one project read back as the same tables and install the same
// files with the same bytes and times: they agree on the layout, so the sweeps below test the
// layout rather than one writer's habits. The project has a front, an empty file, a file of
// several chunks and files in folders to be made.
TEST_F(IntegrityTest, TheIndependentWriterAndTheBuilderInstallTheSameFiles) {
  for (const Layout& layout : kLayouts) {
    SCOPED_TRACE(layout.name);
    builder::PackageProject project = Project(layout);
    project.files.push_back(FileOf("@$&%04\\sub\\deeper\\empty.txt", {}, 1, kTime + 10000000, false));
    project.files.push_back(FileOf("@$&%04\\sub\\large.bin", NoiseBytes(10000, 7), 1, kTime - 10000000));
    project.front = builder::LauncherFront{Bytes(700, 'L'), NoiseBytes(900, 9)};

    std::vector<std::map<std::string, InstalledFile>> installed;
    std::vector<PackageTables> tables;
    std::vector<int> volumes;
    for (const Writer& writer : kWriters) {
      SCOPED_TRACE(writer.name);
      const std::string folder =
          scratch_.Path() + (writer.kind == PackageWriter::Builder ? "b" : "i") + layout.name + "\\";
      test_support::RemoveTree(folder);
      ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
      RecordingUi ui;
      LoadedPackage loaded(project, folder + "setup.pkg", {}, writer.kind);
      loaded.installDir = folder + "target\\";
      ASSERT_TRUE(loaded.package.Integrity.has_value());
      RunInstallation(loaded.Context(), ui);
      EXPECT_TRUE(ui.atMaximum) << "the installation went to its end";
      EXPECT_EQ(ReadFileBytes(loaded.tempFolder.Path + NumberedTempFileName(section::LauncherImage)),
                project.front->launcherImage);
      installed.push_back(InstalledTree(loaded.installDir));
      tables.push_back(loaded.package.Tables);
      volumes.push_back(loaded.continuationVolumes);
    }

    EXPECT_EQ(volumes[0], volumes[1]) << "continuation volumes";
    for (int i = 0; i < setting::Count; ++i)
      EXPECT_EQ(tables[0].Settings.Text(i), tables[1].Settings.Text(i)) << "setting " << i;
    EXPECT_EQ(tables[0].FileEntries, tables[1].FileEntries);
    EXPECT_EQ(tables[0].LanguageList, tables[1].LanguageList);
    ASSERT_EQ(tables[0].Texts.ElementCount(), tables[1].Texts.ElementCount());
    for (size_t e = 0; e < tables[0].Texts.ElementCount(); ++e)
      EXPECT_EQ(tables[0].Texts.Element(e), tables[1].Texts.Element(e)) << "text element " << e;

    ASSERT_EQ(installed[0].size(), project.files.size());
    for (const builder::FileDefinition& file : project.files) {
      const std::string name = file.destination.substr(std::string("@$&%04\\").size());
      SCOPED_TRACE(name);
      for (const auto& tree : installed) {
        const auto it = tree.find(name);
        ASSERT_NE(it, tree.end());
        EXPECT_EQ(it->second.bytes, *file.bytes);
        EXPECT_EQ(it->second.times.creation, *file.fileTime);
        EXPECT_EQ(it->second.times.lastAccess, *file.fileTime);
        EXPECT_EQ(it->second.times.lastWrite, *file.fileTime);
      }
    }
    EXPECT_EQ(installed[1].size(), installed[0].size());
  }
}

// A spread of cuts and one-bit flips over each file of the package: every byte of the last
// 80 (trailer, tables) and evenly spaced points before them.
std::vector<DamageCase> Sweep(const std::vector<size_t>& sizes) {
  std::vector<DamageCase> cases;
  for (int file = 0; file < static_cast<int>(sizes.size()); ++file) {
    const size_t size = sizes[static_cast<size_t>(file)];
    const size_t tail = file == 0 ? std::min<size_t>(size, 80) : 0;
    for (size_t at = size - tail; at < size; ++at)
      cases.push_back({file, Damage::Flip, at, static_cast<uint8_t>(1u << (at % 8))});
    const size_t points = file == 0 ? 40 : 15;
    for (size_t k = 0; k < points; ++k) {
      const size_t at = (size - tail) * k / points;
      cases.push_back({file, Damage::Flip, at, static_cast<uint8_t>(0x80 >> (k % 8))});
      if (k % 2 == 0) cases.push_back({file, Damage::Cut, at, 0});
    }
    if (file > 0) cases.push_back({file, Damage::Cut, size - 1, 0});
  }
  return cases;
}

TEST_F(IntegrityTest, EveryCutAndFlipEndsAsDamageBeforeAnythingIsWritten) {
  for (const Writer& writer : kWriters)
    for (const Layout& layout : kLayouts) {
      SCOPED_TRACE(std::string(layout.name) + ", " + writer.name);
      const builder::PackageProject project = Project(layout);
      RemoveVolumes();
      PlantOldFiles();
      ASSERT_EQ(Install([&] { return std::make_unique<LoadedPackage>(project, Package(), nullptr, writer.kind); }),
                ExitCode::Finished);
      for (int i = 0; i < 3; ++i) ASSERT_NE(ReadFileBytes(Destination(i)), kOld) << "the pristine package installs";
      std::vector<Bytes> pristine;
      std::vector<size_t> sizes;
      for (int file = 0; file < layout.volumes; ++file) {
        pristine.push_back(*ReadFileBytes(PathOf(file)));
        sizes.push_back(pristine.back().size());
      }
      ASSERT_FALSE(test_support::FileExists(PathOf(layout.volumes))) << "more volumes than expected";

      // Each case damages one file of the package written above and restores it afterwards.
      const std::vector<DamageCase> cases = Sweep(sizes);
      for (const DamageCase& c : cases) {
        const std::string label = std::string(c.kind == Damage::Cut ? "cut" : "flip") + " in file " +
                                  std::to_string(c.file) + " at " + std::to_string(c.offset);
        PlantOldFiles();
        const Bytes& original = pristine[static_cast<size_t>(c.file)];
        Bytes bytes = original;
        if (c.kind == Damage::Cut)
          bytes.resize(c.offset);
        else
          bytes[c.offset] ^= c.mask;
        ASSERT_TRUE(WriteFileBytes(PathOf(c.file), bytes));
        EXPECT_EQ(Install([&] { return std::make_unique<LoadedPackage>(Package()); }), ExitCode::PackageDamaged)
            << label;
        ExpectOldFilesOnly(label);
        ASSERT_TRUE(WriteFileBytes(PathOf(c.file), original));
      }
    }
}

// A changed byte of stored file data whose chunk CRC is made to match: the block reader
// accepts it, so only the content CRC can stop the file from replacing the destination.
TEST_F(IntegrityTest, DataWithConsistentChunkCrcsNeverReplacesAFile) {
  const Layout layout = kLayouts[2];
  for (const Writer& writer : kWriters) {
    for (const bool checkedFirst : {true, false}) {
      SCOPED_TRACE(std::string(checkedFirst ? "whole installation" : "extraction alone") + ", " + writer.name);
      PlantOldFiles();
      LoadedPackage loaded(
          Project(layout), Package(),
          [&] {
            Bytes bytes = *ReadFileBytes(Package());
            uint8_t raw[kTrailerSize];
            std::copy(bytes.end() - kTrailerSize, bytes.end(), raw);
            const PackageTrailer t = DecodeTrailer(raw);
            // The first file's block: 9 header bytes (CRC, body size, flag), then its first chunk
            // behind the chunk's CRC.
            const size_t block = static_cast<size_t>(t.FileDataOffset);
            const uint32_t body = ReadLittleEndian<uint32_t>(bytes.data() + block + 4);
            const size_t chunk = block + 9, length = std::min<size_t>(body - 4, 4096);
            bytes[chunk + 4 + 100] ^= 0x01;
            const uint32_t crc = Crc32(bytes.data() + chunk + 4, length);
            WriteLittleEndian(bytes.data() + chunk, crc);
            ASSERT_TRUE(WriteFileBytes(Package(), bytes));
          },
          writer.kind);
      loaded.installDir = target_;
      try {
        if (checkedFirst)
          RunInstallation(loaded.Context(), ui_);
        else {
          std::vector<std::string> items;
          ExtractFiles(loaded.Context(), ui_, items);
        }
        ADD_FAILURE() << "installed from damaged data";
      } catch (const RunEnding& end) {
        EXPECT_EQ(end.Code(), ExitCode::PackageDamaged);
      }
      ExpectOldFilesOnly(checkedFirst ? "whole installation" : "extraction alone");
      EXPECT_FALSE(test_support::FileExists(loaded.CompressedTempFile()));
    }
  }
}

// A volume that is not there at the start is checked when it is inserted, before any of its
// bytes are used: the file that needs it keeps its old content.
TEST_F(IntegrityTest, AVolumeInsertedLaterIsCheckedBeforeItsBytesAreUsed) {
  const Layout layout = kLayouts[2];
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    RecordingUi ui;
    PlantOldFiles();
    LoadedPackage loaded(Project(layout), Package(), {}, writer.kind);
    loaded.installDir = target_;
    Bytes third = *ReadFileBytes(PathOf(2));
    ASSERT_TRUE(DeleteFileA(PathOf(2).c_str()));
    third[third.size() / 2] ^= 0x10;
    ui.answerWarning = [&] { return WriteFileBytes(PathOf(2), third); };
    try {
      RunInstallation(loaded.Context(), ui);
      ADD_FAILURE() << "installed";
    } catch (const RunEnding& end) {
      EXPECT_EQ(end.Code(), ExitCode::PackageDamaged);
    }
    EXPECT_EQ(ui.warnings.size(), 1u) << "asked once for volume 3";
    EXPECT_EQ(ReadFileBytes(Destination(2)), kOld);
    EXPECT_EQ(ui.abortReason.rfind("volume 3", 0), 0u) << ui.abortReason;
  }
}

// Sizes in the file-size table past the volumes the package was made with are damage, not a
// prompt for a volume that never existed.
TEST_F(IntegrityTest, SizesPastTheLastVolumeAreDamageNotAVolumePrompt) {
  const Layout layout = kLayouts[2];
  PlantOldFiles();
  LoadedPackage loaded(Project(layout), Package());
  loaded.installDir = target_;
  // As if the table had been consistent with one more volume: the record still says two.
  loaded.package.FileSizeTable.back() += 5000;
  for (const bool checkedFirst : {true, false}) {
    try {
      std::vector<std::string> items;
      if (checkedFirst)
        RunInstallation(loaded.Context(), ui_);
      else
        ExtractFiles(loaded.Context(), ui_, items);
      ADD_FAILURE() << "installed";
    } catch (const RunEnding& end) {
      EXPECT_EQ(end.Code(), ExitCode::PackageDamaged);
    }
    EXPECT_TRUE(ui_.warnings.empty()) << "asked for a volume";
  }
}

}  // namespace
}  // namespace setup::test
