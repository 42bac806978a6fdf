// The "/P=" value normalised through the shell on real folders: names the shell shows for the
// same entry replace what was typed, anything else stays as typed.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "base/file_system_win.h"
#include "base/temp_work_folder_win.h"
#include "runtime/command_line.h"
#include "runtime/shell_display_name_win.h"

namespace {

std::string Lower(std::string text) {
  CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

class InstallDirOptionTest : public testing::Test {
 protected:
  void SetUp() override {
    base_ = setup::UserTempFolder() + "Display Name Test " + std::to_string(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryA(base_.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((base_ + "\\Mixed Case Folder").c_str(), nullptr));
  }
  void TearDown() override {
    DeleteFileA((base_ + "\\Mixed Case Folder\\notes.txt").c_str());
    RemoveDirectoryA((base_ + "\\Mixed Case Folder").c_str());
    RemoveDirectoryA(base_.c_str());
  }
  static std::string Normalise(const std::string& path) {
    return setup::NormaliseInstallDir(path, setup::ShellDisplayName);
  }
  std::string base_;
};

TEST_F(InstallDirOptionTest, ExistingComponentsTakeTheirShownNameAndNewOnesStayAsTyped) {
  // The drive is not a component the shell is asked about.
  const std::string typed = base_.substr(0, 2) + Lower(base_.substr(2)) + "\\mixed case folder\\New Product\\";
  EXPECT_EQ(Normalise(typed), base_ + "\\Mixed Case Folder\\New Product\\");
}

TEST_F(InstallDirOptionTest, AShortNameBecomesTheLongName) {
  char shortPath[MAX_PATH];
  const DWORD length = GetShortPathNameA((base_ + "\\Mixed Case Folder").c_str(), shortPath, MAX_PATH);
  ASSERT_GT(length, 0u);
  ASSERT_LT(length, static_cast<DWORD>(MAX_PATH));
  EXPECT_EQ(Normalise(std::string(shortPath) + "\\App"), base_ + "\\Mixed Case Folder\\App") << shortPath;
}

TEST_F(InstallDirOptionTest, KeepsAFileNameWhoseShownNameDiffers) {
  const std::string file = base_ + "\\Mixed Case Folder\\notes.txt";
  const HANDLE handle = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  CloseHandle(handle);
  const std::optional<std::string> shown = setup::ShellDisplayName(file);
  // Whatever the shell shows for it, the result must still name the file.
  const std::string normalised = Normalise(file);
  EXPECT_NE(GetFileAttributesA(normalised.c_str()), INVALID_FILE_ATTRIBUTES) << normalised;
  if (shown) {
    EXPECT_EQ(lstrcmpiA(shown->c_str(), "notes.txt"), 0) << *shown;
  }
}

TEST_F(InstallDirOptionTest, WildcardsAreNeverLookedUp) {
  EXPECT_EQ(setup::ShellDisplayName(base_ + "\\Mixed*"), std::nullopt);
  EXPECT_EQ(Normalise(base_ + "\\Mixed?Case Folder"), base_ + "\\Mixed?Case Folder");
}

}  // namespace
