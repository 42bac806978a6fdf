// Closing configured running applications before a setup and before a removal, seen from
// stand-in applications: a window whose caption matches is asked to close, by part in any
// letter case or as its whole caption; one whose caption holds "QUENFOLD" never is.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "file_system.h"
#include "package/package_layout.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace setting = setup::setting;
using test_support::WizardRun;

// A running stand-in application with its caption; `Closed` tells whether it was asked to close.
class StandInApplication {
 public:
  StandInApplication(const test_support::ScratchFolder& scratch, const std::string& caption)
      : record_(scratch.Path() + "closed-" + std::to_string(++serial_) + ".txt"),
        process_(test_support::ChildProcess::Start(test_support::DosPath(STAND_IN_WINDOW_EXE),
                                                   "\"" + caption + "\" \"" + record_ + "\"")) {
    // Waits for a window of the process, since a setup started earlier could look for captions
    // before this one exists. The constructor cannot fail the test itself, so tests check Shown()
    // first.
    shown_ = test_support::WaitFor([&] { return test_support::ShowsAnyWindow(process_.Id()); }, 10000);
  }
  bool Shown() const { return shown_; }
  bool Closed() { return process_.WaitForExit().has_value() && test_support::FileExists(record_); }
  // Gives a late request one second to take effect. WaitForExit returns an optional, so the test
  // is whether the process ended at all, and an exit code of 0 counts as ended too.
  bool StillOpen() { return !process_.WaitForExit(1000) && !test_support::FileExists(record_); }

 private:
  static inline int serial_ = 0;
  std::string record_;
  test_support::ChildProcess process_;
  bool shown_ = false;
};

// `flag` is the setting switched on beside the welcome page. Passing one of the closing flags
// turns closing on; passing ShowWelcomePage again leaves it off while the title is still set.
setup::builder::PackageProject ClosingProject(int flag, int titleSetting, int byPartSetting, const char* title,
                                              bool byPart) {
  auto project = test_support::FlowProject({setting::ShowWelcomePage, flag});
  project.Set(titleSetting, title);
  project.Set(byPartSetting, byPart ? "1" : "0");
  return project;
}

TEST(CloseApplications, BySetupByPartInAnyCaseButNeverTheBuilder) {
  test_support::ScratchFolder scratch;
  StandInApplication editor(scratch, "notes.txt - Stand-in Editor");
  StandInApplication builder(scratch, "Stand-in Editor of QuenFold");
  ASSERT_TRUE(editor.Shown() && builder.Shown());
  // The title is part of both captions when case is ignored, so only the exclusion keeps the
  // second window open. Its caption says "QuenFold", which shows that the exclusion ignores case
  // as well.
  WizardRun run(ClosingProject(setting::CloseAppsOnSetup, setting::SetupCloseTitle, setting::SetupCloseByPart,
                               "STAND-IN EDITOR", true));
  EXPECT_NE(test_support::WaitForWizard(run.Pid()), nullptr);
  EXPECT_TRUE(editor.Closed());
  EXPECT_TRUE(builder.StillOpen());
}

TEST(CloseApplications, BySetupTheWholeCaptionOnly) {
  test_support::ScratchFolder scratch;
  StandInApplication calculator(scratch, "Stand-in Calculator");
  // Begins with the configured title, so a match by part would close it; only the comparison with
  // the whole caption leaves it open.
  StandInApplication longer(scratch, "Stand-in Calculator Pro");
  ASSERT_TRUE(calculator.Shown() && longer.Shown());
  // The platform's find-by-caption ignores letter case.
  WizardRun run(ClosingProject(setting::CloseAppsOnSetup, setting::SetupCloseTitle, setting::SetupCloseByPart,
                               "stand-in calculator", false));
  EXPECT_NE(test_support::WaitForWizard(run.Pid()), nullptr);
  EXPECT_TRUE(calculator.Closed());
  EXPECT_TRUE(longer.StillOpen());
}

// Each project lacks one condition. The first has a title that fits the editor but no closing
// flag; the second has the flag but an empty title, which a search by whole caption could match to
// the untitled window.
TEST(CloseApplications, NotWhenTheSetupDoesNotAskOrTheTitleIsEmpty) {
  test_support::ScratchFolder scratch;
  StandInApplication editor(scratch, "Stand-in Editor");
  StandInApplication untitled(scratch, "");
  ASSERT_TRUE(editor.Shown() && untitled.Shown());
  auto notAsked = ClosingProject(setting::ShowWelcomePage, setting::SetupCloseTitle, setting::SetupCloseByPart,
                                 "Stand-in Editor", true);
  auto emptyTitle =
      ClosingProject(setting::CloseAppsOnSetup, setting::SetupCloseTitle, setting::SetupCloseByPart, "", false);
  for (auto* project : {&notAsked, &emptyTitle}) {
    WizardRun run(*project);
    EXPECT_NE(test_support::WaitForWizard(run.Pid()), nullptr);
  }
  // Checked after both runs, so neither project may have closed either window.
  EXPECT_TRUE(editor.StillOpen());
  EXPECT_TRUE(untitled.StillOpen());
}

TEST(CloseApplications, ByTheUninstallerWithItsOwnSettings) {
  test_support::ScratchFolder scratch;
  StandInApplication viewer(scratch, "Stand-in Viewer - report");
  StandInApplication editor(scratch, "Stand-in Editor");
  ASSERT_TRUE(viewer.Shown() && editor.Shown());
  auto project = ClosingProject(setting::CloseAppsOnUninstall, setting::UninstallCloseTitle,
                                setting::UninstallCloseByPart, "stand-in viewer", true);
  // The setup's own settings would close the editor; the uninstaller does not read them.
  project.Set(setting::CloseAppsOnSetup, "1");
  // This title fits the editor's caption exactly, so the editor staying open shows that the
  // setup's pair of settings was not used.
  project.Set(setting::SetupCloseTitle, "Stand-in Editor");
  project.marker = setup::kUninstallMarker;
  const std::string folder = scratch.Path() + "uninstaller\\";
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  ASSERT_TRUE(test_support::WriteFileBytes(folder + "Uninstall.ini", {}));
  WritePrivateProfileStringA("s", "0", "0", (folder + "Uninstall.ini").c_str());
  WritePrivateProfileStringA("s", "1", folder.c_str(), (folder + "Uninstall.ini").c_str());
  // Key "2" is the recorded language index; 0 is the package's first language.
  WritePrivateProfileStringA("s", "2", "0", (folder + "Uninstall.ini").c_str());
  setup::builder::BuildPackageFile(project, folder + "Uninstall.exe");
  // The runtime is started with the package's path as its argument; the built Uninstall.exe is not
  // launched itself.
  test_support::ChildProcess uninstaller =
      test_support::ChildProcess::Start(test_support::DosPath(SETUPRT_EXE), "\"" + folder + "Uninstall.exe\"");
  // No button of the uninstaller is pressed in this test, so the closing has to happen before any
  // answer from the user.
  EXPECT_TRUE(viewer.Closed());
  EXPECT_TRUE(editor.StillOpen());
}

}  // namespace
