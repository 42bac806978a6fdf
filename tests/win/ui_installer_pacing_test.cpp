// The installing page's status line and bar when the steps report faster than the window is
// updated: what is held back still arrives (the last text, every step, clamped at the end of
// the range). A silent run has no wizard (e2e: SilentRun).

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
  int range, steps;
  int expectedPosition;  // after the window caught up
};

const Case kCases[] = {
    {"within the range", 2000, 1000, 1000},
    {"past the range's end", 10, 25, 10},
};

TEST(InstallerUiPacing, HeldBackUpdatesArrive) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    WizardFixture fixture;
    setup::ui::WizardInstallerUi ui(fixture.Wizard());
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
    EXPECT_EQ(TextOf(fixture.Find(id::StatusLabel)), "file " + std::to_string(c.steps - 1));
    ui.ProgressToMaximum();
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), c.range);
  }
}

}  // namespace
