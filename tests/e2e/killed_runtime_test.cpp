// A runtime killed from outside (a crash, a deployment tool's timeout) ends setup.exe and
// Uninstall.exe with the code of an unexpected end, never with the 0 that the killed process
// itself reports under Wine, and the launcher still removes its copy of the runtime.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "base/exit_code.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "uninstall_fixture.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace setting = setup::setting;
using test_support::ChildProcess;

// Starts a launcher-built file whose runtime shows a window; the returned child is the
// launcher, and whatever the case needs lives in `keep`.
struct KillCase {
  const char* name;
  std::function<ChildProcess(std::shared_ptr<void>& keep)> start;
};

ChildProcess StartSetupFile(std::shared_ptr<void>& keep) {
  auto scratch = std::make_shared<test_support::ScratchFolder>("killed setup");
  keep = scratch;
  setup::builder::PackageProject project = test_support::FlowProject({setting::ShowWelcomePage});
  project.Set(setting::DefaultInstallDir, scratch->Path() + "app");
  project.front = test_support::SetupFront();
  const std::string setupFile = scratch->Path() + "setup.exe";
  setup::builder::BuildPackageFile(project, setupFile);
  return ChildProcess::Start(setupFile, "");
}

ChildProcess StartUninstaller(std::shared_ptr<void>& keep) {
  auto installation = std::make_shared<uninstall_e2e::Installation>();
  keep = installation;
  EXPECT_TRUE(installation->Installed());
  return ChildProcess::Start(installation->Uninstaller(), "", {}, test_support::Elevation::Limited);
}

class KilledRuntimeTest : public testing::TestWithParam<KillCase> {};

TEST_P(KilledRuntimeTest, TheLauncherEndsWithSixAndRemovesTheRuntimeCopy) {
  test_support::RemoveRunTempFolders();
  const std::vector<std::string> extractedBefore = test_support::TempEntries("setup-");
  std::shared_ptr<void> keep;
  ChildProcess launcher = GetParam().start(keep);
  ASSERT_TRUE(launcher.Started());
  const DWORD runtime = test_support::WaitForChildProcess(launcher.Id());
  ASSERT_NE(runtime, 0u) << "the launcher started no runtime";
  // Killed while it waits for the user, so the kill is not raced by an ordinary end.
  ASSERT_NE(test_support::WaitForWizard(runtime), nullptr) << "the runtime showed no window";
  ASSERT_TRUE(test_support::KillProcess(runtime, 0));

  EXPECT_EQ(launcher.WaitForExit(), static_cast<DWORD>(setup::ExitCode::RuntimeEndedUnexpectedly));
  EXPECT_EQ(test_support::NewTempEntries("setup-", extractedBefore), std::vector<std::string>{})
      << "the runtime copy stays";
  // The killed run could not remove its own temporary folder.
  test_support::RemoveRunTempFolders();
}

INSTANTIATE_TEST_SUITE_P(Launchers, KilledRuntimeTest,
                         testing::Values(KillCase{"SetupFile", StartSetupFile},
                                         KillCase{"Uninstaller", StartUninstaller}),
                         [](const testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

}  // namespace
