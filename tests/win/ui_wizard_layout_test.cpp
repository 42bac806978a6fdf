// The wizard window as built for a package with every install page: each control's parent,
// place, size, visibility, enabled state, text and font, read back from the live windows.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "package/setting_index.h"
#include "ui/control_ids.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/color.h"
#include "ui_wizard_fixture.h"
#include "window_controls.h"

namespace {

namespace id = setup::ui::id;
using setup::test::WizardFixture;
using test_support::TextOf;

// Compares the live wizard window with a table of expected controls. GoogleTest builds a new
// fixture_ for each test, so the checks start from the state right after set-up and no test
// depends on another. The table test takes kRows row by row, finds the window by its control ID,
// converts its rectangle with RectInParent and reads its font with FontOf. Two further tests cover
// what the rows cannot express: the bevel, whose place follows from the width of the brand text,
// and the colours, which are asked of the toolkit's Control object instead of the window.
constexpr int kAuto = -1;
// Works as a marker as long as no control that serves as a parent has the ID 0; the table test
// replaces it with the window handle instead of calling Find.
constexpr int kWindow = 0;  // parent: the wizard window itself

// Panels, picture areas and rich edits (which take their fonts from the document) have none.
enum class Font { Window, Bold, WelcomeTitle, LowerCaseTahoma, None };

// One expected control. Its position counts from the client area of its direct parent, so
// FolderEdit at 16, 22 is measured from FolderFrame and keeps its numbers if the frame moves
// within FolderPanel.
struct Row {
  int control;
  int parent;
  // The test looks at width alone to tell an auto-sized row, and then skips the height too; left
  // and top are compared exactly in either case.
  int left, top, width, height;  // kAuto: sized to its text
  // The control's own style bit, not whether it can be seen: BannerTitle is true although
  // BannerPanel around it is false.
  bool visible;
  // Independent of visibility: LicensePanel is hidden and yet enabled.
  bool enabled;
  // nullptr skips the check, as for the license and information viewers, while "" demands that the
  // control has no text.
  const char* text;
  Font font = Font::Window;
};

// The wizard right after it was set up: the welcome page is on display.
const Row kRows[] = {
    {id::BrandLabel, kWindow, 12, 307, kAuto, kAuto, false, false, "Brand"},
    {id::BackButton, kWindow, 249, 327, 75, 23, false, false, "Text 24"},
    {id::NextButton, kWindow, 324, 327, 75, 23, true, true, "Text 23"},
    {id::CancelButton, kWindow, 410, 327, 75, 23, true, true, "Text 25"},
    {id::UninstallPanel, kWindow, 0, 60, 495, 245, false, true, "", Font::None},
    {id::BannerPanel, kWindow, 0, 0, 497, 60, false, true, "", Font::None},
    {id::WelcomePanel, kWindow, 0, 0, 497, 316, true, true, "", Font::None},
    {id::LicensePanel, kWindow, 0, 60, 495, 245, false, true, "", Font::None},
    {id::InfoPanel, kWindow, 0, 60, 495, 245, false, true, "", Font::None},
    {id::FolderPanel, kWindow, 0, 60, 495, 245, false, true, "", Font::None},
    {id::GroupPanel, kWindow, 0, 60, 495, 245, false, true, "", Font::None},
    {id::ShortcutPanel, kWindow, 0, 60, 495, 245, false, true, "", Font::None},
    {id::ReadyPanel, kWindow, 0, 60, 495, 245, false, true, "", Font::None},
    {id::InstallPanel, kWindow, 0, 60, 495, 245, false, true, "", Font::None},

    {id::BannerTitle, id::BannerPanel, 171, 8, 302, 14, true, true, "", Font::Bold},
    {id::BannerSubtitle, id::BannerPanel, 178, 26, 297, 26, true, true, ""},
    {id::BannerImage, id::BannerPanel, 0, 0, 170, 58, true, true, "", Font::None},
    {id::BannerBottomLine, id::BannerPanel, 0, 59, 497, 1, true, true, "", Font::None},
    {id::BannerUpperLine, id::BannerPanel, 0, 58, 497, 1, true, true, "", Font::None},

    {id::UninstallLabel, id::UninstallPanel, 22, 22, 451, 57, true, true, "", Font::LowerCaseTahoma},
    {id::UninstallFolderLabel, id::UninstallPanel, 22, 96, kAuto, kAuto, true, true, ""},
    {id::UninstallLogList, id::UninstallPanel, 22, 30, 452, 174, false, true, ""},
    {id::UninstallProgressBar, id::UninstallPanel, 22, 212, 452, 18, false, true, ""},
    {id::UninstallFolderEdit, id::UninstallPanel, 110, 90, 364, 22, true, true, ""},
    {id::AfterUninstallBox, id::UninstallPanel, 24, 132, kAuto, kAuto, false, true, ""},

    {id::WelcomeTitle, id::WelcomePanel, 176, 16, 300, 56, true, true, "Text 1", Font::WelcomeTitle},
    {id::WelcomeText, id::WelcomePanel, 176, 80, 300, 210, true, true, "Text 2"},
    {id::RunProgramBox, id::WelcomePanel, 176, 152, kAuto, kAuto, false, true, "Text 20"},
    {id::OpenDocumentBox, id::WelcomePanel, 176, 176, kAuto, kAuto, false, true, "Text 21"},
    {id::SideImage, id::WelcomePanel, 0, 0, 164, 314, true, true, "", Font::None},
    {id::WelcomeBottomLine, id::WelcomePanel, 0, 314, 497, 1, true, true, "", Font::None},
    {id::RestartNowButton, id::WelcomePanel, 176, 152, kAuto, kAuto, false, true, ""},
    {id::RestartLaterButton, id::WelcomePanel, 176, 176, kAuto, kAuto, false, true, ""},

    {id::LicenseLabel, id::LicensePanel, 22, 12, 452, 41, true, true, "Text 18"},
    {id::LicenseViewer, id::LicensePanel, 22, 56, 452, 178, true, true, nullptr, Font::None},
    {id::InfoLabel, id::InfoPanel, 22, 12, 452, 41, true, true, "Text 82"},
    {id::InfoViewer, id::InfoPanel, 22, 56, 452, 178, true, true, nullptr, Font::None},
    {id::FolderLabel, id::FolderPanel, 112, 16, 360, 81, true, true, "Text 3"},
    {id::FolderIcon, id::FolderPanel, 32, 32, 48, 48, true, true, "", Font::None},
    {id::FolderFrame, id::FolderPanel, 22, 128, 452, 59, true, true, "Text 29"},
    {id::FolderEdit, id::FolderFrame, 16, 22, 329, 22, true, true, "C:\\Program Files\\Demo"},
    {id::BrowseButton, id::FolderFrame, 360, 21, 75, 23, true, true, "Text 27"},
    {id::GroupLabel, id::GroupPanel, 22, 12, 452, 41, true, true, "Text 19"},
    {id::GroupEdit, id::GroupPanel, 22, 56, 452, 22, true, true, "Demo"},
    {id::GroupList, id::GroupPanel, 22, 80, 452, 138, true, true, ""},
    {id::NoGroupBox, id::GroupPanel, 22, 224, kAuto, kAuto, true, true, "Text 28"},
    {id::ShortcutLabel, id::ShortcutPanel, 112, 16, 360, 72, true, true, "Text 50"},
    {id::DesktopShortcutBox, id::ShortcutPanel, 22, 128, kAuto, kAuto, true, true, "Text 31"},
    {id::StartMenuShortcutBox, id::ShortcutPanel, 22, 152, kAuto, kAuto, true, true, "Text 32"},
    {id::QuickLaunchShortcutBox, id::ShortcutPanel, 22, 176, kAuto, kAuto, false, true, "Text 33"},
    {id::ShortcutIcon, id::ShortcutPanel, 32, 32, 48, 48, true, true, "", Font::None},
    {id::ReadyLabel, id::ReadyPanel, 22, 12, 452, 41, true, true, "Text 4"},
    {id::SummaryViewer, id::ReadyPanel, 22, 56, 452, 178, true, true, "", Font::None},
    {id::InstallLabel, id::InstallPanel, 22, 16, 452, 57, true, true, ""},
    {id::StatusLabel, id::InstallPanel, 22, 186, 452, 14, true, true, ""},
    {id::InstallProgressBar, id::InstallPanel, 22, 208, 452, 18, true, true, ""},
};

// GetWindowRect answers in screen coordinates, which change with the place of the wizard on the
// desktop; mapping them to the parent makes them comparable with fixed numbers. The RECT is handed
// over as its two corner points, hence the count of 2. The window must exist, as rect gets its
// values from it.
RECT RectInParent(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// A control that was given no font answers WM_GETFONT with null. GetObjectA then fills in nothing
// and the zeroed LOGFONTA comes back, whose empty face name and height 0 fail the checks for any
// named font.
LOGFONTA FontOf(HWND hwnd) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

class WizardLayoutTest : public testing::Test {
 protected:
  WizardFixture fixture_;
};

// The comparisons use EXPECT, so one run reports the mismatches of the whole table and not just
// the first.
TEST_F(WizardLayoutTest, EveryControlAsTheTablesSay) {
  HWND window = fixture_.Wizard().Window->Handle();
  RECT client;
  GetClientRect(window, &client);
  // A client rectangle starts at 0, 0, so right and bottom are its width and height. The welcome
  // and banner panels are 497 wide and so reach 2 pixels past this edge.
  EXPECT_EQ(client.right, 495);
  EXPECT_EQ(client.bottom, 359);
  EXPECT_EQ(TextOf(window), "Demo Setup");
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  // Tests both bits at once: a maximise box or a sizing frame alone is enough to fail.
  EXPECT_FALSE(style & (WS_MAXIMIZEBOX | WS_THICKFRAME));

  for (const Row& row : kRows) {
    // The same lines check each row, so a failure message needs the control ID to tell which row
    // it is about.
    SCOPED_TRACE("control " + std::to_string(row.control));
    HWND hwnd = fixture_.Find(row.control);
    // Ends the test, because the calls below need a window to ask.
    ASSERT_NE(hwnd, nullptr);
    HWND parent = GetParent(hwnd);
    // Find searches at any depth, so it would also reach a control placed in the wrong panel; this
    // check catches that. FolderEdit, for example, has to hang in FolderFrame and not directly in
    // FolderPanel.
    EXPECT_EQ(row.parent == kWindow ? window : fixture_.Find(row.parent), parent);
    const RECT r = RectInParent(hwnd);
    EXPECT_EQ(r.left, row.left);
    EXPECT_EQ(r.top, row.top);
    // The exact width depends on how the text is rendered, so the row only tells whether there is
    // any. UninstallFolderLabel with its empty text has to be 0 wide, whereas AfterUninstallBox,
    // also without text, still has to be wider than 0.
    if (row.width == kAuto) {
      // Sized to the text: an empty text leaves a label without width.
      EXPECT_EQ(r.right - r.left > 0, !TextOf(hwnd).empty() || row.control != id::UninstallFolderLabel);
    } else {
      EXPECT_EQ(r.right - r.left, row.width);
      EXPECT_EQ(r.bottom - r.top, row.height);
    }
    // IsWindowVisible would not do here: it also asks the parents and returns false for
    // LicenseLabel, whose panel is hidden while its own bit is set.
    EXPECT_EQ((GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE) != 0, row.visible);
    EXPECT_EQ(IsWindowEnabled(hwnd) != FALSE, row.enabled);
    // The guard is needed, since comparing a std::string with a null pointer is undefined.
    if (row.text) {
      EXPECT_EQ(TextOf(hwnd), row.text);
    }
    const LOGFONTA font = FontOf(hwnd);
    switch (row.font) {
      case Font::Window:
        EXPECT_STREQ(font.lfFaceName, "Tahoma");
        // The sign matters: a negative height is that of the characters, a positive one, as for
        // the welcome title, that of the whole cell with its internal leading.
        EXPECT_EQ(font.lfHeight, -11);
        // Lets through FW_DONTCARE (0) as well as FW_NORMAL (400).
        EXPECT_LT(font.lfWeight, FW_BOLD);
        break;
      case Font::Bold:
        EXPECT_STREQ(font.lfFaceName, "Tahoma");
        EXPECT_EQ(font.lfHeight, -11);
        EXPECT_EQ(font.lfWeight, FW_BOLD);
        break;
      case Font::WelcomeTitle:
        EXPECT_STREQ(font.lfFaceName, "Verdana");
        EXPECT_EQ(font.lfHeight, 19);
        EXPECT_EQ(font.lfWeight, FW_BOLD);
        break;
      case Font::None:
        break;
      case Font::LowerCaseTahoma:
        // EXPECT_STREQ heeds case, so this spelling needs a kind of its own although Windows
        // matches font names without regard to case.
        EXPECT_STREQ(font.lfFaceName, "tahoma");
        EXPECT_EQ(font.lfHeight, -11);
        break;
    }
  }
}

// The brand label is sized to its text, so the bevel has no fixed left edge or width and is
// missing from kRows.
TEST_F(WizardLayoutTest, BevelStartsAfterTheBrandText) {
  HWND window = fixture_.Wizard().Window->Handle();
  RECT outer;
  GetWindowRect(window, &outer);
  const RECT brand = RectInParent(fixture_.Find(id::BrandLabel));
  const RECT bevel = RectInParent(fixture_.Find(id::ButtonBevel));
  // With a label of no width the next check would hold even if the bevel ignored the text.
  EXPECT_GT(brand.right, brand.left);
  EXPECT_EQ(bevel.left, brand.right);
  // Counts from the outer width, frame included, not from the client width. If the window were 501
  // wide and the label ended at 50, the bevel would have to be 501 - 50 - 20 = 431 wide.
  EXPECT_EQ(bevel.right - bevel.left, (outer.right - outer.left) - brand.right - 20);
  EXPECT_EQ(bevel.top, 314);
  EXPECT_EQ(bevel.bottom - bevel.top, 2);
}

TEST_F(WizardLayoutTest, ColoursOfPanelsAndBoxes) {
  using setup::ui::Control;
  using setup::ui::SystemColor;
  // The result of FromHandle is used at once, so the ID must belong to a window that has a Control
  // object.
  auto colorOf = [this](int control) { return Control::FromHandle(fixture_.Find(control))->Color(); };
  EXPECT_EQ(colorOf(id::WelcomePanel), 0xFFFFFFu);
  EXPECT_EQ(colorOf(id::BannerPanel), 16777215u) << "setting 70 once the texts are filled in";
  // System colours are looked up during the test, so the expectation follows the colours set on
  // the machine.
  EXPECT_EQ(colorOf(id::BannerUpperLine), SystemColor(COLOR_APPWORKSPACE));
  EXPECT_EQ(colorOf(id::BannerBottomLine), 0xFFFFFFu);
  EXPECT_EQ(colorOf(id::WelcomeBottomLine), SystemColor(COLOR_APPWORKSPACE));
  EXPECT_EQ(colorOf(id::RunProgramBox), 0xFFFFFFu);
  EXPECT_EQ(colorOf(id::AfterUninstallBox), SystemColor(COLOR_BTNFACE));
  EXPECT_EQ(colorOf(id::UninstallFolderEdit), SystemColor(COLOR_BTNFACE));
  EXPECT_EQ(colorOf(id::SummaryViewer), SystemColor(COLOR_BTNFACE));
  EXPECT_EQ(colorOf(id::FolderEdit), SystemColor(COLOR_WINDOW));
  EXPECT_EQ(colorOf(id::LicensePanel), SystemColor(COLOR_BTNFACE)) << "panels take the window's colour";
}

}  // namespace
