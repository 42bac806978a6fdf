// The volume layout split over three volumes: the first file's data ends exactly at the end
// of the package's own region, the second runs across volumes 2 and 3, and a missing volume
// is asked for only when a file needs it.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "file_system.h"
#include "install/file_extraction_win.h"
#include "install_fixture.h"
#include "scratch_folder.h"

namespace setup::test {
namespace {

using test_support::FileExists;
using test_support::ReadFileBytes;
using test_support::WriteFileBytes;

constexpr int64_t kTime = 132366980967890000;
constexpr char kTitle[] = "Volume test";
const char* const kNames[] = {"first.bin", "across.bin", "third.bin"};

// Fixture that builds a real three-volume package in a scratch folder. Tests call Build, change
// files on disk if they need to, then run ExtractFiles against the recording UI and compare what
// was written with bytes_.
class VolumeLayoutTest : public testing::Test {
 protected:
  void SetUp() override { bytes_ = {NoiseBytes(3000, 1), NoiseBytes(4000, 2), NoiseBytes(1000, 3)}; }

  // Only the middle file takes acrossMode; the other two keep mode 1. The volume size is a
  // parameter because Build needs the same project twice, once unsplit and once split.
  builder::PackageProject Project(uint64_t volumeSize, int32_t acrossMode) const {
    builder::PackageProject project = ProjectWithTitle(kTitle);
    project.layout.kind = builder::FileLayoutKind::Volumes;
    project.layout.volumeSize = volumeSize;
    project.layout.volumeNamePattern = "disk@$&%19.bin";
    for (int i = 0; i < 3; ++i)
      project.files.push_back(FileOf(std::string("@$&%04\\") + kNames[i], bytes_[i], i == 1 ? acrossMode : 1, kTime));
    return project;
  }

  // Volume 1 holds exactly the first file's data.
  LoadedPackage Build(int32_t acrossMode = 1) {
    // The stored size of the first file is known only after packing, so a probe package is built
    // first with a volume size of 1 GiB, far more than the 8000 input bytes need. Its first size
    // entry then becomes the volume size of the real package, which puts the boundary exactly
    // behind the first file.
    const uint64_t firstStream = static_cast<uint64_t>(
        LoadedPackage(Project(1u << 30, acrossMode), scratch_.Path() + "probe.pkg").package.FileSizeTable.at(0));
    LoadedPackage loaded(Project(firstStream, acrossMode), scratch_.Path() + "setup.pkg");
    // These checks guard the layout the tests rest on. A second file stored in more bytes than one
    // volume holds cannot fit in volume 2, so it has to run on into volume 3. If the packing
    // changes, the failure shows here and not as a puzzling extraction result.
    EXPECT_EQ(loaded.package.Trailer.FileDataLength, static_cast<int64_t>(firstStream));
    EXPECT_EQ(loaded.continuationVolumes, 2);
    EXPECT_GT(loaded.package.FileSizeTable.at(1), static_cast<int64_t>(firstStream)) << "does not span";
    loaded.installDir = target_;
    CreateDirectoryA(target_.c_str(), nullptr);
    return loaded;
  }

  std::string Volume(int n) const { return scratch_.Path() + "disk" + std::to_string(n) + ".bin"; }
  std::string Destination(int i) const { return target_ + kNames[i]; }

  // Must stay declared before target_, whose initialiser calls scratch_.Path(); members are
  // initialised in declaration order.
  test_support::ScratchFolder scratch_{"volumes"};
  std::string target_ = scratch_.Path() + "target\\";
  std::vector<std::vector<uint8_t>> bytes_;
  RecordingUi ui_;
  std::vector<std::string> items_;
};

TEST_F(VolumeLayoutTest, FilesRunAcrossVolumes) {
  LoadedPackage loaded = Build();
  ExtractFiles(loaded.Context(), ui_, items_);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFileBytes(Destination(i)), bytes_[i]) << kNames[i];
  EXPECT_EQ(ui_.steps, 3);
  EXPECT_TRUE(ui_.warnings.empty());
  EXPECT_FALSE(FileExists(loaded.CompressedTempFile())) << "the gathered data is removed";
}

// Mode 0 leaves an existing destination file alone. The skipped file still counts as a step, so
// steps is 3 while items_ lists only the two files written.
TEST_F(VolumeLayoutTest, SkippedFilePassesOverTheVolumeBoundary) {
  LoadedPackage loaded = Build(0);
  EXPECT_TRUE(WriteFileBytes(Destination(1), {'o', 'l', 'd'})) << Destination(1);
  ExtractFiles(loaded.Context(), ui_, items_);
  EXPECT_EQ(ReadFileBytes(Destination(1)), (std::vector<uint8_t>{'o', 'l', 'd'}));
  // The third file's data follows the skipped data in volume 3, so correct bytes here show that
  // the reader moved on by the whole stored length, across the boundary.
  EXPECT_EQ(ReadFileBytes(Destination(2)), bytes_[2]);
  EXPECT_EQ(ui_.steps, 3);
  EXPECT_EQ(items_, (std::vector<std::string>{Destination(0), Destination(2)}));
}

TEST_F(VolumeLayoutTest, MissingVolumeIsAskedForWhenTheNextFileNeedsItUntilItIsThere) {
  LoadedPackage loaded = Build();
  const std::string aside = scratch_.Path() + "aside.bin";
  // Moved and not deleted, so that the warning callback can put the same volume back during the
  // run.
  ASSERT_TRUE(MoveFileA(Volume(2).c_str(), aside.c_str()));
  const std::string expectedText = loaded.package.Tables.Texts.Text(47) + "2";
  // Runs inside ExtractFiles, once for each warning. On call 1 the list holds one warning, the
  // volume stays away and OK leads to a second prompt. On call 2 the size is 2, the volume is
  // moved back and OK lets the run continue. The reference captures are fine because the locals
  // outlive the call.
  ui_.answerWarning = [&] {
    // The first file is complete before volume 2 is asked for, and the second has begun.
    EXPECT_EQ(ReadFileBytes(Destination(0)), bytes_[0]);
    EXPECT_EQ(ui_.statuses.back(), loaded.package.Tables.Texts.Text(35) + kNames[1]);
    if (ui_.warnings.size() == 2) {
      EXPECT_TRUE(MoveFileA(aside.c_str(), Volume(2).c_str()));
    }
    return true;  // the first OK comes while the volume is still missing
  };
  ExtractFiles(loaded.Context(), ui_, items_);

  ASSERT_EQ(ui_.warnings.size(), 2u);
  for (const auto& box : ui_.warnings) {
    EXPECT_EQ(box.text, expectedText);
    EXPECT_EQ(box.caption, kTitle);
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFileBytes(Destination(i)), bytes_[i]) << kNames[i];
}

TEST_F(VolumeLayoutTest, CancelledVolumePromptEndsTheRunAsCancelled) {
  LoadedPackage loaded = Build();
  ASSERT_TRUE(DeleteFileA(Volume(2).c_str()));
  try {
    ExtractFiles(loaded.Context(), ui_, items_);
    // Reached only if ExtractFiles returns normally; without it, a run that ignored the missing
    // volume would slip past the catch block.
    ADD_FAILURE() << "the run went on without volume 2";
  } catch (const RunEnding& end) {
    EXPECT_EQ(end.Code(), ExitCode::Cancelled);
  }
  // One warning means that cancelling does not ask again, and the single error box reports the end
  // of the run.
  ASSERT_EQ(ui_.warnings.size(), 1u);
  ASSERT_EQ(ui_.errors.size(), 1u);
  EXPECT_EQ(ui_.errors[0].text, loaded.package.Tables.Texts.Text(59));
  EXPECT_EQ(ui_.errors[0].caption, kTitle);
  EXPECT_EQ(ReadFileBytes(Destination(0)), bytes_[0]) << "what was written stays";
  EXPECT_FALSE(FileExists(Destination(1)));
}

}  // namespace
}  // namespace setup::test
