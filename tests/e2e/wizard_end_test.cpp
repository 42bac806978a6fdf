// How an interactive setup ends, seen from outside: a confirmed cancel on each page, the
// finish page's Next, each with its exit code and the run log's last lines. The run is left
// through the message loop, so nothing after the answer may add a line, a box or a file.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "base/exit_code.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
namespace setting = setup::setting;
using setup::ExitCode;
using namespace test_support;

// The run log's last `count` lines.
std::vector<std::string> LastLines(const std::string& log, size_t count) {
  const std::vector<std::string> lines = ReadLines(log);
  return {lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())), lines.end()};
}

struct Page {
  const char* name;
  int panel;
};

// In the order the wizard shows them.
const Page kPages[] = {
    {"welcome", id::WelcomePanel}, {"license", id::LicensePanel}, {"info", id::InfoPanel},
    {"folder", id::FolderPanel},   {"group", id::GroupPanel},     {"ready", id::ReadyPanel},
};

setup::builder::PackageProject EveryPageProject() {
  setup::builder::PackageProject project = FlowProject(
      {setting::ShowWelcomePage, setting::ShowLicensePage, setting::ShowInfoPage, setting::ShowFolderPage,
       setting::CreateProgramGroup, setting::ShowGroupPage, setting::ShowReadyPage, setting::ShowFinishPage});
  project.Set(setting::DefaultGroupName, "Flow Test");
  return project;
}

TEST(WizardEnd, ACancelConfirmedOnAnyPageEndsWithOneAndLeavesNothing) {
  for (size_t page = 0; page < std::size(kPages); ++page) {
    SCOPED_TRACE(kPages[page].name);
    ScratchFolder scratch;
    const std::string log = scratch.Path() + "cancel.log";
    WizardRun run(EveryPageProject(), "\"/LOG=" + log + "\"");
    Wizard w{WaitForWizard(run.Pid())};
    ASSERT_NE(w.window, nullptr);
    for (size_t i = 0; i < page; ++i) {
      ASSERT_TRUE(w.OnPanel(kPages[i].panel));
      ASSERT_TRUE(WaitFor([&] { return Enabled(w.Control(id::NextButton)); }));
      Click(w.Control(id::NextButton));
    }
    ASSERT_TRUE(w.OnPanel(kPages[page].panel));
    Click(w.Control(id::CancelButton));
    HWND box = WaitForMessageBox(run.Pid());
    ASSERT_NE(box, nullptr);
    PressBoxButton(box, IDYES);
    EXPECT_EQ(run.Child().WaitForExit(), static_cast<DWORD>(ExitCode::Cancelled));
    EXPECT_EQ(LastLines(log, 2), (std::vector<std::string>{"message answered: Yes", "exit code 1 (cancelled)"}))
        << Joined(ReadLines(log));
    EXPECT_FALSE(HasLineStartingWith(ReadLines(log), "installation started"));
    EXPECT_FALSE(FolderExists(run.AppFolder()));
    EXPECT_EQ(RunTempFolders(), std::vector<std::string>{});
  }
}

TEST(WizardEnd, NextOnTheFinishPageEndsWithZeroAfterTheInstallation) {
  ScratchFolder scratch;
  const std::string log = scratch.Path() + "finish.log";
  WizardRun run(FlowProject({setting::ShowFinishPage}), "\"/LOG=" + log + "\"");
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  ASSERT_TRUE(w.OnPanel(id::WelcomePanel)) << "the finish page shares the welcome page's panel";
  ASSERT_TRUE(WaitFor([&] { return TextOf(w.Control(id::NextButton)) == run.Text(41); }));
  Click(w.Control(id::NextButton));
  EXPECT_EQ(run.Child().WaitForExit(), static_cast<DWORD>(ExitCode::Finished));
  EXPECT_TRUE(HasLineStartingWith(ReadLines(log), "installation finished, 0 items failed"));
  EXPECT_EQ(LastLines(log, 2), (std::vector<std::string>{"page shown: finish", "exit code 0 (finished)"}))
      << Joined(ReadLines(log));
  EXPECT_TRUE(FileExists(run.AppFolder() + "\\readme.txt"));
  EXPECT_EQ(RunTempFolders(), std::vector<std::string>{});
}

}  // namespace
