// Uninstall.exe removes what the installation made, started by a caller that waits for it:
// every logged file and link, the registry values with their emptied keys, the INI entries,
// the font, the package's own deletions, the emptied folders, and finally the uninstaller and
// its log; a file the user added stays with its folder.

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>

#include "base/exit_code.h"
#include "file_system.h"
#include "uninstall/removal_paths.h"
#include "uninstall_fixture.h"

namespace uninstall_e2e {
namespace {

void ExpectEverythingRemoved(const Installation& installation) {
  const std::string app = installation.App();
  EXPECT_FALSE(ValueExists(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Settings", "Path"));
  EXPECT_TRUE(ValueExists(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Settings", "Kept"))
      << "a value without the remove flag stays, and with it its key";
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Deep"))
      << "emptied keys are pruned up to the first one that holds something";
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Runtime"));
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, kTestKey));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kArpKey)) << "the Add/Remove Programs entry";
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion"))
      << "pruning stops at the first key that holds something";
  EXPECT_FALSE(ValueExists(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", kFontName));
  EXPECT_FALSE(test_support::FolderExists(installation.GroupFolder())) << "the emptied program group";
  EXPECT_TRUE(test_support::FolderExists(setup::ParentPath(installation.GroupFolder())))
      << "the Start menu's programs folder stays";
}

TEST(UninstallRun, SilentRemovalFromAWaitingCallerLeavesOnlyWhatTheUserAdded) {
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  const std::string app = installation.App();
  ASSERT_TRUE(test_support::WriteFileBytes(app + "\\notes.txt", {'m', 'i', 'n', 'e'}));

  const auto started = std::chrono::steady_clock::now();
  e2e::ChildProcess uninstaller =
      e2e::ChildProcess::Start(installation.Uninstaller(), "/S \"/LOG=" + installation.RunLog() + "\"");
  ASSERT_TRUE(uninstaller.Started());
  EXPECT_EQ(uninstaller.WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::Finished))
      << test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_GE(waited, std::chrono::milliseconds(200)) << "the wait covers the removal";

  ExpectEverythingRemoved(installation);
  EXPECT_FALSE(test_support::FileExists(app + "\\Uninstall.ini")) << "gone once the caller's wait returned";
  Sleep(2000);
  EXPECT_EQ(NamesIn(app), (std::vector<std::string>{"notes.txt"})) << "within 2 seconds of the return";
}

TEST(UninstallRun, RemovalOfAnUntouchedInstallationRemovesTheFolderAndItsEmptiedParent) {
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  e2e::ChildProcess uninstaller = e2e::ChildProcess::Start(installation.Uninstaller(), "/S");
  EXPECT_EQ(uninstaller.WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::Finished));
  ExpectEverythingRemoved(installation);
  Sleep(2000);
  EXPECT_FALSE(test_support::FolderExists(installation.App()));
  EXPECT_FALSE(test_support::FolderExists(installation.Product()));
}

}  // namespace
}  // namespace uninstall_e2e
