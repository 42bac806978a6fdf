// The installing page's status line and bar, and the progress window's, when the steps report
// faster than the window is updated: what is held back still arrives (the last text, every
// step, clamped at the end of the range). A silent run without progress has no window (e2e:
// SilentRun).

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "ui/control_ids.h"
#include "ui/progress_window.h"
#include "ui/wizard_installer_ui.h"
#include "ui_wizard_fixture.h"
#include "window_controls.h"

namespace {

namespace id = setup::ui::id;
using setup::test::WizardFixture;
using test_support::ControlOf;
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

void ExpectHeldBackUpdatesArrive(setup::InstallProgress& progress, HWND status, HWND bar) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    progress.SetProgressRange(c.range);
    for (int i = 0; i < c.steps; ++i) {
      progress.SetStatus("file " + std::to_string(i));
      progress.StepProgress();
      progress.ProcessMessages();
    }
    Sleep(60);  // past the update interval: the next call shows what was held back
    progress.ProcessMessages();
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), c.expectedPosition);
    EXPECT_EQ(TextOf(status), "file " + std::to_string(c.steps - 1));
    progress.ProgressToMaximum();
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), c.range);
  }
}

TEST(InstallerUiPacing, HeldBackUpdatesArriveOnTheInstallingPage) {
  WizardFixture fixture;
  setup::ui::WizardInstallerUi ui(fixture.Wizard());
  ExpectHeldBackUpdatesArrive(ui, fixture.Find(id::StatusLabel), fixture.Find(id::InstallProgressBar));
}

TEST(InstallerUiPacing, HeldBackUpdatesArriveInTheProgressWindow) {
  const std::string caption = "pacing test progress";
  setup::ui::ProgressWindow window(nullptr, caption, "Cancel", {});
  HWND shown = FindWindowA(nullptr, caption.c_str());
  ASSERT_NE(shown, nullptr);
  ExpectHeldBackUpdatesArrive(window.Progress(), ControlOf(shown, id::StatusLabel),
                              ControlOf(shown, id::InstallProgressBar));
}

}  // namespace
