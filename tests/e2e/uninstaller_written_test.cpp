// A setup file leaves Uninstall.exe and Uninstall.ini, or, where they cannot be written,
// finishes the installation and ends with exit code 5 without leaving a broken pair.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "base/exit_code.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "uninstall_fixture.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace setting = setup::setting;
using uninstall_e2e::NamesIn;

constexpr char kEntryKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\SetupRuntimeWrittenTest";

// A setup file with the launcher and the runtime at its front, installing one file into
// `folder` and writing an uninstaller with its Add/Remove Programs entry.
std::string BuildSetupFile(const test_support::ScratchFolder& scratch, const std::string& folder) {
  setup::builder::PackageProject project = test_support::FlowProject({setting::CreateUninstaller});
  project.Set(setting::DefaultInstallDir, folder);
  project.List(setup::builder::ListId::RegistryEntries)
      .push_back({"1", kEntryKey, "UninstallString", "\"@$&%04\\Uninstall.exe\"", "0", "1", "1"});
  project.front = test_support::SetupFront();
  const std::string setupFile = scratch.Path() + "setup.exe";
  setup::builder::BuildPackageFile(project, setupFile);
  return setupFile;
}

DWORD RunSilently(const std::string& setupFile) {
  test_support::ChildProcess child = test_support::ChildProcess::Start(setupFile, "/S");
  EXPECT_TRUE(child.Started());
  // No exit code within 60 seconds becomes 999, so a hanging setup shows up as a number in the
  // caller's comparison.
  return child.WaitForExit(60000).value_or(999);
}

TEST(UninstallerWritten, SetupFileLeavesARunnableUninstallerPair) {
  test_support::ScratchFolder scratch;
  const std::string app = scratch.Path() + "app";
  EXPECT_EQ(RunSilently(BuildSetupFile(scratch, app)), static_cast<DWORD>(setup::ExitCode::Finished));
  EXPECT_EQ(NamesIn(app), (std::vector<std::string>{"Uninstall.exe", "Uninstall.ini", "readme.txt"}));
  EXPECT_TRUE(uninstall_e2e::KeyExists(HKEY_CURRENT_USER, kEntryKey)) << "the Add/Remove Programs entry";
  EXPECT_EQ(test_support::ReadFileText(app + "\\Uninstall.ini"),
            "[f]\r\n1=" + app + "\\readme.txt\r\n[s]\r\n0=1\r\n1=" + app + "\\\r\n2=0\r\n[registry]\r\n1=1\t" +
                kEntryKey + "\tUninstallString\t\"" + app + "\\Uninstall.exe\"\t0\t1\t1\r\n");
  // The runtime reads it as a sound uninstaller package, not as a damaged one, and removes
  // what the log lists.
  test_support::ChildProcess uninstaller =
      test_support::ChildProcess::Start(test_support::DosPath(SETUPRT_EXE), "\"" + app + "\\Uninstall.exe\" /S");
  EXPECT_EQ(uninstaller.WaitForExit(), static_cast<DWORD>(setup::ExitCode::Finished));
  EXPECT_FALSE(test_support::FolderExists(app));
  EXPECT_FALSE(uninstall_e2e::KeyExists(HKEY_CURRENT_USER, kEntryKey));
}

// Room for the installed file, and for a fraction of Uninstall.exe: the launcher and the
// compressed runtime alone are several times as large.
constexpr unsigned long long kDriveTooSmallForTheUninstaller = 64 * 1024;
// Where the pair is not written, no Add/Remove Programs entry names it.

TEST(UninstallerWritten, PairThatCannotBeWrittenEndsWithFiveAndLeavesNoBrokenPair) {
  test_support::ScratchFolder scratch;
  {
    SCOPED_TRACE("a drive too small for Uninstall.exe");
    test_support::SmallDrive drive(scratch.Path(), kDriveTooSmallForTheUninstaller);
    if (!drive.Ready()) GTEST_SKIP() << "no RAM file system can be mounted here (needs root)";
    const std::string app = drive.Root() + "app";
    EXPECT_EQ(RunSilently(BuildSetupFile(scratch, app)), static_cast<DWORD>(setup::ExitCode::ItemsFailed));
    EXPECT_EQ(NamesIn(app), (std::vector<std::string>{"readme.txt"})) << "the file, no pair, no temporary file";
    EXPECT_FALSE(uninstall_e2e::KeyExists(HKEY_CURRENT_USER, kEntryKey)) << "an entry that names no uninstaller";
  }
  {
    SCOPED_TRACE("a read-only installation folder");
    test_support::SmallDrive drive(scratch.Path(), 1024 * 1024);
    ASSERT_TRUE(drive.Ready());
    const std::string app = drive.Root() + "app";
    ASSERT_TRUE(CreateDirectoryA(app.c_str(), nullptr));
    // The file system itself, since the tests run as root, whom no access right stops.
    ASSERT_EQ(
        test_support::RunUnixScript(
            "mount -o remount,ro " + test_support::ShellQuoted(test_support::UnixPath(drive.Root())), scratch.Path()),
        0);
    EXPECT_EQ(RunSilently(BuildSetupFile(scratch, app)), static_cast<DWORD>(setup::ExitCode::ItemsFailed));
    EXPECT_EQ(NamesIn(app), std::vector<std::string>{}) << "nothing written";
    EXPECT_FALSE(uninstall_e2e::KeyExists(HKEY_CURRENT_USER, kEntryKey)) << "an entry that names no uninstaller";
  }
  {
    SCOPED_TRACE("a read-only Uninstall.exe of an earlier installation");
    const std::string app = scratch.Path() + "app";
    CreateDirectoryA(app.c_str(), nullptr);
    ASSERT_TRUE(test_support::WriteFileBytes(app + "\\Uninstall.exe", {'o', 'l', 'd'}));
    ASSERT_TRUE(test_support::WriteFileBytes(app + "\\Uninstall.ini", {'l', 'o', 'g'}));
    SetFileAttributesA((app + "\\Uninstall.exe").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(RunSilently(BuildSetupFile(scratch, app)), static_cast<DWORD>(setup::ExitCode::ItemsFailed));
    EXPECT_EQ(NamesIn(app), (std::vector<std::string>{"Uninstall.exe", "Uninstall.ini", "readme.txt"}));
    EXPECT_EQ(test_support::ReadFileText(app + "\\Uninstall.exe"), "old");
    EXPECT_EQ(test_support::ReadFileText(app + "\\Uninstall.ini"), "log");
    EXPECT_FALSE(uninstall_e2e::KeyExists(HKEY_CURRENT_USER, kEntryKey)) << "an entry that names no uninstaller";
    SetFileAttributesA((app + "\\Uninstall.exe").c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

TEST(UninstallerWritten, AnInteractiveRunNamesTheFolderInAnErrorBox) {
  test_support::ScratchFolder scratch;
  test_support::SmallDrive drive(scratch.Path(), kDriveTooSmallForTheUninstaller);
  if (!drive.Ready()) GTEST_SKIP() << "no RAM file system can be mounted here (needs root)";
  const std::string app = drive.Root() + "app";
  test_support::ChildProcess child = test_support::ChildProcess::Start(BuildSetupFile(scratch, app), "");
  HWND box = test_support::WaitForMessageBox(0);
  ASSERT_NE(box, nullptr);
  EXPECT_NE(test_support::MessageBoxText(box).find(app + "\\"), std::string::npos) << test_support::MessageBoxText(box);
  EXPECT_EQ(test_support::WindowText(box), "Flow Test Setup");
  test_support::SaveScreenshot(box, "uninstaller-not-written");
  test_support::PressOk(box);
  // Without a finish page the closing message follows.
  ASSERT_TRUE(test_support::WaitFor([&] { return !IsWindow(box); }));
  if (HWND closing = test_support::WaitForMessageBox(0, 10000)) test_support::PressOk(closing);
  EXPECT_EQ(child.WaitForExit(), static_cast<DWORD>(setup::ExitCode::ItemsFailed));
  EXPECT_EQ(NamesIn(app), (std::vector<std::string>{"readme.txt"}));
}

}  // namespace
