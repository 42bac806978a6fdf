// The removal prunes a folder once the last file that the log lists in it is gone: in
// whatever order the log lists the files of its folders, and when a file it lists is
// already missing, every folder the logged files leave empty goes, and no other.

#include <gtest/gtest.h>

#include <windows.h>

#include "base/exit_code.h"
#include "file_system.h"
#include "uninstall_fixture.h"

namespace uninstall_e2e {
namespace {

TEST(UninstallPruning, EveryFolderTheLoggedFilesLeaveEmptyGoesWhateverTheirOrder) {
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  const std::string app = installation.App();
  for (const char* folder : {"\\a", "\\a\\sub", "\\b", "\\c"}) CreateDirectoryA((app + folder).c_str(), nullptr);
  const std::vector<std::string> present = {app + "\\a\\x.txt", app + "\\b\\y.txt", app + "\\a\\sub\\w.txt",
                                            app + "\\c\\z.txt"};
  for (const std::string& file : present) ASSERT_TRUE(test_support::WriteFileBytes(file, {'f'}));
  ASSERT_TRUE(test_support::WriteFileBytes(app + "\\c\\unlisted.txt", {'u'}));
  // The files of "a" before and after those of "b" and "a\sub"; the last one of "a" missing.
  std::vector<std::string> items = {present[0], present[1], present[2], present[3], app + "\\a\\missing.txt"};
  items.insert(items.end(), installation.LoggedItems().begin(), installation.LoggedItems().end());
  ASSERT_TRUE(installation.RewriteLog(items, app + "\\"));

  EXPECT_EQ(installation.RunUninstaller(), static_cast<DWORD>(setup::ExitCode::Finished))
      << test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  for (const std::string& file : present) EXPECT_FALSE(test_support::FileExists(file)) << file;
  for (const char* folder : {"\\a\\sub", "\\a", "\\b"})
    EXPECT_FALSE(test_support::FolderExists(app + folder)) << folder;
  EXPECT_EQ(NamesIn(app + "\\c"), std::vector<std::string>{"unlisted.txt"}) << "a folder that is not empty stays";
}

}  // namespace
}  // namespace uninstall_e2e
