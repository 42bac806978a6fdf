// The installing page's status line and bar when the steps report faster than the window is
// updated: what is held back still arrives (the last text, every step, clamped at the end of
// the range), and a silent run touches neither.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "ui/control_ids.h"
#include "ui/wizard_installer_ui.h"
#include "ui_wizard_fixture.h"
#include "window_controls.h"

namespace {

namespace id = setup::ui::id;
using setup::test::WizardFixture;
using test_support::TextOf;

struct Case {
  const char* name;
  bool silent;
  int range, steps;
  int expectedPosition;  // after the window caught up
};

const Case kCases[] = {
    {"within the range", false, 2000, 1000, 1000},
    {"past the range's end", false, 10, 25, 10},
    {"silent", true, 2000, 1000, 0},
};

TEST(InstallerUiPacing, HeldBackUpdatesArriveAndSilentRunsShowNone) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    WizardFixture fixture;
    fixture.Wizard().Env.Run.SilentMode = c.silent;
    setup::ui::WizardInstallerUi ui(fixture.Wizard());
    const std::string before = TextOf(fixture.Find(id::StatusLabel));
    ui.SetProgressRange(c.range);
    for (int i = 0; i < c.steps; ++i) {
      ui.SetStatus("file " + std::to_string(i));
      ui.StepProgress();
      ui.ProcessMessages();
    }
    Sleep(60);  // past the update interval: the next call shows what was held back
    ui.ProcessMessages();
    HWND bar = fixture.Find(id::InstallProgressBar);
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), c.expectedPosition);
    EXPECT_EQ(TextOf(fixture.Find(id::StatusLabel)), c.silent ? before : "file " + std::to_string(c.steps - 1));
    ui.ProgressToMaximum();
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), c.range) << "the bar's end is set even in a silent run";
  }
}

}  // namespace
