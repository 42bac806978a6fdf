// File extraction from builder-made packages in both layouts, on the real file system: the
// existing-file rules, time stamps, folders, the recorded items and the progress steps.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/win_handles.h"
#include "file_system.h"
#include "install/file_extraction_win.h"
#include "install_fixture.h"
#include "scratch_folder.h"

namespace setup::test {
namespace {

using builder::FileLayoutKind;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

constexpr int64_t kTime = 132366980967890000;  // 2020-06-15 12:34:56.789 UTC, on a millisecond
constexpr int64_t kMillisecond = 10000;
const std::vector<uint8_t> kOld = {'o', 'l', 'd'};

struct Row {
  const char* name;      // below the installation folder
  bool exists;           // an older file is there before the run
  int64_t existingTime;  // its last-write time
  int32_t mode;
  int64_t storedTime;
  bool record;
  size_t size;
  bool written;  // the package's bytes are expected at the destination afterwards
};

// Files that are kept sit between written ones, so a skip that consumed the wrong amount of
// data shows as wrong bytes in a later file.
const Row kRows[] = {
    {"keep.txt", true, kTime, 0, kTime + kMillisecond, true, 9000, false},
    {"replace.txt", true, kTime, 1, kTime - kMillisecond, true, 8192, true},
    {"same-millisecond.txt", true, kTime + kMillisecond - 1, 2, kTime, true, 100, false},
    {"one-millisecond-later.txt", true, kTime, 2, kTime + kMillisecond, true, 20000, true},
    {"earlier.txt", true, kTime, 2, kTime - kMillisecond, true, 500, false},
    {"unknown-mode.txt", true, kTime, 7, kTime + kMillisecond, true, 10, false},
    {"new\\deep\\er\\still\\empty.bin", false, 0, 0, kTime + 5 * kMillisecond, true, 0, true},
    {"unrecorded.txt", false, 0, 1, kTime, false, 8193, true},
    {"last.bin", false, 0, 2, kTime + 3, true, 17000, true},
};

class FileExtractionTest : public testing::TestWithParam<FileLayoutKind> {
 protected:
  builder::PackageProject Project(const std::vector<builder::FileDefinition>& files) const {
    builder::PackageProject project = ProjectWithTitle("Extraction test");
    project.files = files;
    project.layout.kind = GetParam();
    if (GetParam() == FileLayoutKind::Volumes) {
      project.layout.volumeSize = 1u << 30;
      project.layout.volumeNamePattern = "disk@$&%19.bin";
    }
    return project;
  }

  test_support::ScratchFolder scratch_{"extraction"};
  RecordingUi ui_;
};

TEST_P(FileExtractionTest, RulesStampsFoldersAndRecordedItems) {
  const std::string target = scratch_.Path() + "target\\";
  std::vector<builder::FileDefinition> files;
  std::map<std::string, std::vector<uint8_t>> packed;
  uint32_t seed = 1;
  for (const Row& row : kRows) {
    packed[row.name] = NoiseBytes(row.size, seed++);
    files.push_back(FileOf(std::string("@$&%04\\") + row.name, packed[row.name], row.mode, row.storedTime, row.record));
  }
  // A folder where a file is to go, and a file in use: neither can be replaced, the data is
  // consumed, the path is still recorded. A file in use whose time cannot be read is kept.
  files.insert(files.begin() + 7, FileOf("@$&%04\\blocked", NoiseBytes(3000, 99), 1, kTime));
  files.insert(files.begin() + 2, FileOf("@$&%04\\in-use.txt", NoiseBytes(5000, 98), 1, kTime));
  files.insert(files.begin() + 3, FileOf("@$&%04\\in-use-mode-2.txt", NoiseBytes(700, 97), 2, kTime));
  LoadedPackage loaded(Project(files), scratch_.Path() + "setup.pkg");
  loaded.installDir = target;

  ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((target + "blocked").c_str(), nullptr));
  for (const Row& row : kRows) {
    if (!row.exists) continue;
    EXPECT_TRUE(WriteFileBytes(target + row.name, kOld)) << target + row.name;
    SetLastWriteTime(target + row.name, row.existingTime);
  }

  std::vector<std::string> items;
  {
    std::vector<UniqueHandle> inUse;
    for (const char* name : {"in-use.txt", "in-use-mode-2.txt"}) {
      EXPECT_TRUE(WriteFileBytes(target + name, kOld)) << target + name;
      SetLastWriteTime(target + name, kTime - kMillisecond);
      inUse.emplace_back(CreateFileA((target + name).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
      ASSERT_TRUE(inUse.back());
    }
    ExtractFiles(loaded.Context(), ui_, items);
  }
  EXPECT_EQ(ReadFileBytes(target + "in-use.txt"), kOld);
  EXPECT_EQ(ReadFileBytes(target + "in-use-mode-2.txt"), kOld);

  const LanguageTexts& texts = loaded.package.Tables.Texts;
  std::vector<std::string> expectedStatuses = {texts.Text(51)};
  for (const Row& row : kRows) {
    const std::string path = target + row.name;
    if (row.written) {
      const FileTimes times = TimesOf(path);  // before reading, which moves the access time
      EXPECT_EQ(times.lastWrite, row.storedTime) << row.name;
      EXPECT_EQ(times.lastAccess, row.storedTime) << row.name;
      EXPECT_EQ(times.creation, row.storedTime) << row.name;
      EXPECT_EQ(ReadFileBytes(path), packed[row.name]) << row.name;
    } else {
      EXPECT_EQ(ReadFileBytes(path), kOld) << row.name;
      EXPECT_EQ(TimesOf(path).lastWrite, row.existingTime) << row.name;
    }
  }
  const std::vector<std::string> expectedItems = {target + "replace.txt",
                                                  target + "in-use.txt",
                                                  target + "one-millisecond-later.txt",
                                                  target + "new\\deep\\er\\still\\empty.bin",
                                                  target + "blocked",
                                                  target + "last.bin"};
  EXPECT_EQ(items, expectedItems);

  const std::vector<std::string> written = {
      "replace.txt", "in-use.txt", "one-millisecond-later.txt", "empty.bin", "blocked", "unrecorded.txt", "last.bin"};
  for (const std::string& name : written) expectedStatuses.push_back(texts.Text(35) + name);
  EXPECT_EQ(ui_.statuses, expectedStatuses);
  // Solid: one step per written file; volumes: one per record.
  EXPECT_EQ(ui_.steps, GetParam() == FileLayoutKind::Solid ? 7 : 12);
  EXPECT_TRUE(ui_.warnings.empty());

  // Nothing beside the destinations: no temporary file survived, not even beside the folder
  // that could not be replaced.
  const std::vector<std::string> expectedFiles = {"earlier.txt",      "in-use-mode-2.txt",
                                                  "in-use.txt",       "keep.txt",
                                                  "last.bin",         "one-millisecond-later.txt",
                                                  "replace.txt",      "same-millisecond.txt",
                                                  "unknown-mode.txt", "unrecorded.txt"};
  EXPECT_EQ(FilesIn(target), expectedFiles);
}

// A destination named again, in another case or another spelling of the same file, is judged
// on what the run itself wrote before it; a read-only file is kept like any other.
TEST_P(FileExtractionTest, RepeatedDestinationsAreJudgedOnWhatTheRunWrote) {
  const std::string target = scratch_.Path() + "target\\";
  const struct {
    const char* name;
    int32_t mode;
  } rows[] = {
      {"twice.txt", 1},           // 0: written
      {"TWICE.TXT", 0},           // 1: kept, the run's own file exists now
      {"sub\\..\\again.txt", 1},  // 2: written
      {"again.txt", 0},           // 3: kept
      {"AGAIN.txt", 1},           // 4: replaces 2
      {"caf\xE9.txt", 1},         // 5: written
      {"CAF\xC9.txt", 0},         // 6: kept, the same file beyond ASCII case
      {"after.txt", 0},           // 7: written
      {"read-only.txt", 0},       // 8: kept
  };
  std::vector<builder::FileDefinition> files;
  for (const auto& row : rows) {
    std::vector<uint8_t> bytes = kOld;
    bytes.push_back(static_cast<uint8_t>('0' + files.size()));
    files.push_back(FileOf(std::string("@$&%04\\") + row.name, bytes, row.mode, kTime));
  }
  LoadedPackage loaded(Project(files), scratch_.Path() + "setup.pkg");
  loaded.installDir = target;
  ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
  ASSERT_TRUE(WriteFileBytes(target + "read-only.txt", kOld));
  ASSERT_TRUE(SetFileAttributesA((target + "read-only.txt").c_str(), FILE_ATTRIBUTE_READONLY));

  std::vector<std::string> items;
  ExtractFiles(loaded.Context(), ui_, items);

  const std::pair<const char*, char> written[] = {
      {"twice.txt", '0'}, {"again.txt", '4'}, {"caf\xE9.txt", '5'}, {"after.txt", '7'}};
  for (const auto& [name, from] : written) {
    std::vector<uint8_t> expected = kOld;
    expected.push_back(static_cast<uint8_t>(from));
    EXPECT_EQ(ReadFileBytes(target + name), expected) << name;
  }
  EXPECT_EQ(ReadFileBytes(target + "read-only.txt"), kOld);
  const std::vector<std::string> expectedFiles = {"after.txt", "again.txt", "caf\xC3\xA9.txt", "read-only.txt",
                                                  "twice.txt"};
  EXPECT_EQ(FilesIn(target), expectedFiles);
  EXPECT_EQ(ui_.steps, GetParam() == FileLayoutKind::Solid ? 5 : 9);
  SetFileAttributesA((target + "read-only.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_P(FileExtractionTest, NoFilesShowsOnlyTheStartStatus) {
  LoadedPackage loaded(Project({}), scratch_.Path() + "setup.pkg");
  std::vector<std::string> items;
  ExtractFiles(loaded.Context(), ui_, items);
  EXPECT_EQ(ui_.statuses, std::vector<std::string>{loaded.package.Tables.Texts.Text(51)});
  EXPECT_EQ(ui_.steps, 0);
  EXPECT_TRUE(items.empty());
}

// Damage inside the file data ends the run as a corrupted setup: an existing destination
// keeps its bytes with no temporary file beside it, and a new one, written in place, is gone,
// also when the damage lies so far into the file that bytes before it were already written.
TEST_P(FileExtractionTest, DamagedDataLeavesNoWrongBytes) {
  const std::pair<size_t, bool> cases[] = {{50000, true}, {50000, false}, {600000, true}, {600000, false}};
  for (const auto& [size, existed] : cases) {
    SCOPED_TRACE((existed ? "existing destination, " : "new destination, ") + std::to_string(size) + " bytes");
    const std::string target = scratch_.Path() + (existed ? "existing" : "new") + std::to_string(size) + "\\";
    LoadedPackage loaded(Project({FileOf("@$&%04\\data.bin", NoiseBytes(size, 5), 1, kTime)}),
                         scratch_.Path() + "setup.pkg");
    loaded.installDir = target;
    ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
    if (existed) {
      EXPECT_TRUE(WriteFileBytes(target + "data.bin", kOld)) << target + "data.bin";
    }

    std::optional<std::vector<uint8_t>> package = ReadFileBytes(loaded.run.PackageFile);
    ASSERT_TRUE(package) << "cannot read " << loaded.run.PackageFile;
    const PackageTrailer& trailer = loaded.package.Trailer;
    (*package)[static_cast<size_t>(trailer.FileDataOffset + trailer.FileDataLength / 2)] ^= 0x40;
    EXPECT_TRUE(WriteFileBytes(loaded.run.PackageFile, *package)) << loaded.run.PackageFile;

    RecordingUi ui;
    std::vector<std::string> items;
    try {
      ExtractFiles(loaded.Context(), ui, items);
      ADD_FAILURE() << "damaged data was accepted";
    } catch (const RunEnding& end) {
      EXPECT_EQ(end.Code(), ExitCode::PackageDamaged);
    }
    EXPECT_EQ(ui.aborts, 1);
    EXPECT_NE(ui.abortReason.find(target + "data.bin"), std::string::npos) << ui.abortReason;
    if (existed) {
      EXPECT_EQ(ReadFileBytes(target + "data.bin"), kOld);
    }
    EXPECT_EQ(FilesIn(target), existed ? std::vector<std::string>{"data.bin"} : std::vector<std::string>{});
    EXPECT_TRUE(items.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FileExtractionTest, testing::Values(FileLayoutKind::Solid, FileLayoutKind::Volumes),
                         [](const auto& info) { return info.param == FileLayoutKind::Solid ? "Solid" : "Volumes"; });

}  // namespace
}  // namespace setup::test
