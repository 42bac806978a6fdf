// The uninstaller's copy of its log: taken from the package's own folder into numbered file
// 11, replacing an older copy, and never leaving an older copy in place when there is no log.

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "base/file_system_win.h"
#include "base/temp_work_folder_win.h"
#include "package/file_names.h"
#include "runtime/uninstall_log_copy_win.h"

namespace {

// Binary mode keeps "\r\n" as written. The temporary stream closes at the end of the statement, so
// the file is complete before the code under test reads it.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A file that cannot be opened gives nullopt, which keeps a missing copy distinct from an empty
// one.
std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets up an "App" folder that plays the package's folder, with the run's work folder beside it.
// The process id in the base name keeps test processes running at the same time apart.
class UninstallLogCopyTest : public testing::Test {
 protected:
  void SetUp() override {
    base_ = setup::UserTempFolder() + "log copy test " + std::to_string(GetCurrentProcessId()) + "\\";
    ASSERT_TRUE(CreateDirectoryA(base_.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((base_ + "App").c_str(), nullptr));
    temp_ = setup::CreateTempWorkFolder(base_).value();
  }
  void TearDown() override {
    // Goes from the inside out, because RemoveDirectoryA removes only empty folders: the work
    // folder and the log first, then "App", then the base.
    setup::RemoveTempWorkFolder(temp_);
    DeleteFileA((base_ + "App\\Uninstall.ini").c_str());
    for (const std::string& folder : {base_ + "App", base_}) RemoveDirectoryA(folder.c_str());
  }
  std::string base_;
  setup::TempWorkFolder temp_;
};

TEST_F(UninstallLogCopyTest, CopiesTheLogBesideThePackageOverAnOlderCopy) {
  WriteText(base_ + "App\\Uninstall.ini", "[s]\r\n0=2\r\n");
  WriteText(temp_.Path + setup::NumberedTempFileName(11), "older run");
  // Uninstall.exe is never created; its path serves only to locate the folder that holds the log.
  const std::string copy = setup::CopyUninstallLog(base_ + "App\\Uninstall.exe", temp_);
  EXPECT_EQ(copy, temp_.Path + setup::NumberedTempFileName(11));
  EXPECT_EQ(ReadText(copy), "[s]\r\n0=2\r\n");
}

TEST_F(UninstallLogCopyTest, WithoutALogNoCopyRemainsNotEvenAnOlderOne) {
  // Planted first, so that a copy which merely failed would still leave the older text to be read.
  WriteText(temp_.Path + setup::NumberedTempFileName(11), "older run");
  const std::string copy = setup::CopyUninstallLog(base_ + "App\\Uninstall.exe", temp_);
  EXPECT_EQ(ReadText(copy), std::nullopt);
}

// Only the last separator is a forward slash. Code that looked for backslashes alone would take
// the base folder as the package's folder and miss the log in "App".
TEST_F(UninstallLogCopyTest, AForwardSlashAlsoEndsThePackageFolder) {
  WriteText(base_ + "App\\Uninstall.ini", "log");
  EXPECT_EQ(ReadText(setup::CopyUninstallLog(base_ + "App/Uninstall.exe", temp_)), "log");
}

}  // namespace
