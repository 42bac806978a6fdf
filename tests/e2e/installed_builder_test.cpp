// The setup.exe files that the installed builder makes: scripts/installed-builder-setup
// installs mkpackage, launcher.exe, setuprt.exe and the CPack module into a fresh prefix, builds
// one setup.exe with no option naming the launcher or the runtime from a project that
// `mkpackage init` wrote, and has CPack build another of the CMake project samples/cpack.
// Each installs, and its uninstaller removes it, as any other.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/exit_code.h"
#include "file_system.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "wizard_window.h"

namespace {

using setup::ExitCode;

TEST(InstalledBuilder, ItsSetupBuiltWithoutOptionsInstallsAndIsRemoved) {
  const std::string setupFile = test_support::DosPath(INSTALLED_BUILDER_SETUP_EXE);
  // Fails, never skips: a missing file means the install step did not run or failed.
  ASSERT_TRUE(test_support::FileExists(setupFile))
      << "no setup at " << INSTALLED_BUILDER_SETUP_EXE
      << ": scripts/installed-builder-setup makes it (scripts/test runs it before the Wine suites)";
  const std::optional<std::vector<uint8_t>> launcher =
      test_support::ReadFileBytes(test_support::DosPath(INSTALLED_BUILDER_PREFIX "/share/setuprt/launcher.exe"));
  ASSERT_TRUE(launcher) << "the prefix holds the launcher";
  const std::optional<std::vector<uint8_t>> setup = test_support::ReadFileBytes(setupFile);
  ASSERT_TRUE(setup);
  ASSERT_GT(setup->size(), launcher->size());

  test_support::ScratchFolder scratch{"installed builder"};
  const std::string app = scratch.Path() + "Installed Check";
  test_support::ChildProcess run = test_support::ChildProcess::Start(setupFile, "/S \"/P=" + app + "\"");
  ASSERT_TRUE(run.Started());
  EXPECT_EQ(run.WaitForExit(60000), static_cast<DWORD>(ExitCode::Finished));
  const std::optional<std::vector<uint8_t>> readme = test_support::ReadFileBytes(app + "\\readme.txt");
  ASSERT_TRUE(readme);
  const std::string text = "Installed by the installed builder.\r\n";
  EXPECT_EQ(std::string(readme->begin(), readme->end()), text);
  EXPECT_TRUE(test_support::FileExists(app + "\\docs\\manual.txt"));

  test_support::ChildProcess removal = test_support::ChildProcess::Start(app + "\\Uninstall.exe", "/S");
  ASSERT_TRUE(removal.Started());
  EXPECT_EQ(removal.WaitForExit(60000), static_cast<DWORD>(ExitCode::Finished));
  EXPECT_FALSE(test_support::FileExists(app + "\\readme.txt"));
  EXPECT_TRUE(test_support::WaitFor([&] { return !test_support::FileExists(app + "\\Uninstall.exe"); }, 10000));
}

TEST(InstalledBuilder, TheCPackSamplesSetupInstallsItsInstallTree) {
  const std::string setupFile = test_support::DosPath(INSTALLED_BUILDER_CPACK_SETUP_EXE);
  ASSERT_TRUE(test_support::FileExists(setupFile))
      << "no setup at " << INSTALLED_BUILDER_CPACK_SETUP_EXE
      << ": scripts/installed-builder-setup makes it (scripts/test runs it before the Wine suites)";
  test_support::ScratchFolder scratch{"cpack sample"};
  const std::string app = scratch.Path() + "Hello Setup";
  test_support::ChildProcess run = test_support::ChildProcess::Start(setupFile, "/S \"/P=" + app + "\"");
  ASSERT_TRUE(run.Started());
  EXPECT_EQ(run.WaitForExit(60000), static_cast<DWORD>(ExitCode::Finished));
  const std::optional<std::vector<uint8_t>> readme = test_support::ReadFileBytes(app + "\\README.txt");
  ASSERT_TRUE(readme) << "the install tree's top";
  EXPECT_EQ(std::string(readme->begin(), readme->end()),
            "Hello Setup\r\n\r\nA sample installed by a setup.exe that CPack built.\r\n");
  EXPECT_TRUE(test_support::FileExists(app + "\\docs\\guide.txt"));
  HKEY entry = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Hello Setup", 0,
                          KEY_READ, &entry),
            ERROR_SUCCESS)
      << "the Add/Remove Programs entry of CPACK_PACKAGE_NAME";
  if (entry) RegCloseKey(entry);

  test_support::ChildProcess removal = test_support::ChildProcess::Start(app + "\\Uninstall.exe", "/S");
  ASSERT_TRUE(removal.Started());
  EXPECT_EQ(removal.WaitForExit(60000), static_cast<DWORD>(ExitCode::Finished));
  EXPECT_FALSE(test_support::FileExists(app + "\\README.txt"));
}

}  // namespace
