// The temporary working folder: where it lies, creating it with its parents, and removing
// exactly the numbered files 0 to 12 before the folder itself.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "base/file_system_win.h"
#include "base/temp_work_folder_win.h"

namespace {

using setup::TempWorkFolder;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void Touch(const std::string& path) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  CloseHandle(file);
}

class TempWorkFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    base_ = setup::UserTempFolder() + "temp folder test " + std::to_string(GetCurrentProcessId()) + "\\";
  }
  void TearDown() override {
    const TempWorkFolder folder = setup::LocateTempWorkFolder(base_ + "a\\b");
    for (int n : {13, 15, 17}) DeleteFileA(folder.FilePath(n).c_str());
    setup::RemoveTempWorkFolder(folder);
    for (const std::string& level : {base_ + "a\\b", base_ + "a", base_}) RemoveDirectoryA(level.c_str());
  }
  std::string base_;
};

TEST_F(TempWorkFolderTest, LiesInTheTempFolderAndNamesNumberedFiles) {
  const TempWorkFolder user = setup::LocateTempWorkFolder();
  EXPECT_EQ(user.Path, setup::UserTempFolder() + "$inst\\");
  EXPECT_EQ(user.FilePath(3), setup::UserTempFolder() + "$inst\\3.tmp");
  EXPECT_EQ(setup::LocateTempWorkFolder("C:\\t").FilePath(17), "C:\\t\\$inst\\17.tmp");
}

TEST_F(TempWorkFolderTest, CreationMakesMissingParents) {
  const TempWorkFolder folder = setup::LocateTempWorkFolder(base_ + "a\\b");
  ASSERT_FALSE(Exists(base_));
  EXPECT_TRUE(setup::CreateTempWorkFolder(folder));
  EXPECT_TRUE(Exists(folder.Path));
  EXPECT_TRUE(setup::CreateTempWorkFolder(folder)) << "an existing folder is fine";
}

TEST_F(TempWorkFolderTest, RemovalTakesFilesZeroToTwelveAndThenTheEmptyFolder) {
  const TempWorkFolder folder = setup::LocateTempWorkFolder(base_ + "a\\b");
  ASSERT_TRUE(setup::CreateTempWorkFolder(folder));
  for (int n : {0, 6, 11, 12}) Touch(folder.FilePath(n));
  setup::RemoveTempWorkFolder(folder);
  EXPECT_FALSE(Exists(folder.Path));
}

TEST_F(TempWorkFolderTest, OtherNumberedFilesKeepTheFolder) {
  const TempWorkFolder folder = setup::LocateTempWorkFolder(base_ + "a\\b");
  ASSERT_TRUE(setup::CreateTempWorkFolder(folder));
  for (int n : {3, 13, 15, 17}) Touch(folder.FilePath(n));
  setup::RemoveTempWorkFolder(folder);
  EXPECT_FALSE(Exists(folder.FilePath(3)));
  for (int n : {13, 15, 17}) EXPECT_TRUE(Exists(folder.FilePath(n))) << n;
  EXPECT_TRUE(Exists(folder.Path));
}

}  // namespace
