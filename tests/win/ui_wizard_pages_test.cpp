// Moving through the pages before the installation, in-process: which panel, banner texts,
// Next caption and Back state each page shows; the keyboard; a photograph of each page.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "package/setting_index.h"
#include "screenshot.h"
#include "ui/control_ids.h"
#include "ui/toolkit/application.h"
#include "ui_wizard_fixture.h"
#include "window_controls.h"

namespace {

namespace id = setup::ui::id;
namespace setting = setup::setting;
using setup::test::WizardFixture;
using setup::ui::Application;
using test_support::OwnVisible;
using test_support::TextOf;

// Drives the wizard in-process with window messages and reads the outcome from its controls and
// its WizardRecord. Button clicks are sent and keys are posted; Application::ProcessMessages then
// empties the queue, so the checks see the page after the input was handled. The WizardPagesTest
// cases use a fixture with its default settings and reach a page by pressing Next from the welcome
// page, so their number of clicks relies on the page order. The plain TEST cases hand changed
// settings to the fixture's constructor, which makes the page under test the first one or alters
// the layout.
void Click(const WizardFixture& fixture, int control) {
  SendMessageA(fixture.Find(control), BM_CLICK, 0, 0);
  Application::ProcessMessages();
}

class WizardPagesTest : public testing::Test {
 protected:
  // SendMessageA returns after the button has dealt with the click; ProcessMessages then handles
  // whatever that left in the queue.
  void Click(int control) {
    SendMessageA(fixture_.Find(control), BM_CLICK, 0, 0);
    Application::ProcessMessages();
  }
  // The key is posted, not sent, because a sent message bypasses the message loop, where Enter and
  // Tab can be handled for the window as a whole. Without a focused window on this thread the key
  // goes to Next.
  void Key(WPARAM key) {
    PostMessageA(GetFocus() ? GetFocus() : fixture_.Find(id::NextButton), WM_KEYDOWN, key, 0);
    Application::ProcessMessages();
  }
  // Returns the panel's ID if exactly one page is shown, otherwise the negated count: 0 for none,
  // -2 for two. A wrong state thus shows up as a number that is no panel ID.
  int VisiblePage() {
    int shown = 0, count = 0;
    // Relies on the page panels having consecutive IDs from WelcomePanel to InstallPanel.
    for (int panel = id::WelcomePanel; panel <= id::InstallPanel; ++panel)
      if (OwnVisible(fixture_.Find(panel))) shown = panel, ++count;
    return count == 1 ? shown : -count;
  }
  WizardFixture fixture_;
};

// The rows stand in page order, and a row's index doubles as the expected CurrentPage, so a page
// added to the wizard needs its row at the same place.
TEST_F(WizardPagesTest, NextWalksThroughEveryPageBeforeTheInstallation) {
  struct Step {
    const char* name;
    int panel;
    const char* bannerTitle;  // nullptr: no banner row
    const char* bannerSubtitle;
    const char* next;
  };
  const Step steps[] = {
      {"welcome", id::WelcomePanel, nullptr, nullptr, "Text 23"},
      {"license", id::LicensePanel, "Text 9", "Text 10", "Text 22"},
      {"information", id::InfoPanel, "Text 34", "Text 82", "Text 23"},
      {"folder", id::FolderPanel, "Text 11", "Text 12", "Text 23"},
      {"group", id::GroupPanel, "Text 14", "Text 13", "Text 23"},
      {"shortcuts", id::ShortcutPanel, "Text 14", "Text 15", "Text 23"},
      {"ready", id::ReadyPanel, "Text 16", "Text 62", "Text 26"},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE(step.name);
    // Row 0 checks the page the wizard opens on. Each later row goes on from the one before, so a
    // click that fails also upsets the rows after it.
    if (i > 0) Click(id::NextButton);
    EXPECT_EQ(VisiblePage(), step.panel);
    EXPECT_EQ(fixture_.Wizard().CurrentPage, i);
    // One flag serves four controls: the banner, Back, the brand label and the bevel appear
    // together, and the welcome page has none of them.
    const bool banner = step.bannerTitle != nullptr;
    EXPECT_EQ(OwnVisible(fixture_.Find(id::BannerPanel)), banner);
    EXPECT_EQ(OwnVisible(fixture_.Find(id::BackButton)), banner);
    EXPECT_EQ(OwnVisible(fixture_.Find(id::BrandLabel)), banner);
    EXPECT_EQ(OwnVisible(fixture_.Find(id::ButtonBevel)), banner);
    // On the welcome page Back is hidden, and its enabled state is left open here.
    EXPECT_TRUE(IsWindowEnabled(fixture_.Find(id::BackButton)) || i == 0);
    if (banner) {
      EXPECT_EQ(TextOf(fixture_.Find(id::BannerTitle)), step.bannerTitle);
      EXPECT_EQ(TextOf(fixture_.Find(id::BannerSubtitle)), step.bannerSubtitle);
    }
    EXPECT_EQ(TextOf(fixture_.Find(id::NextButton)), step.next);
    fixture_.Screenshot(std::to_string(i) + "-" + step.name);
  }
  // The last click has led to the ready page, where the summary is filled in. Texts 31 and 32 are
  // the captions of the desktop and Start menu boxes; the second follows on an indented line
  // without repeating Text 45. The Quick Launch box, Text 33, adds no line.
  EXPECT_EQ(TextOf(fixture_.Find(id::SummaryViewer)),
            "Text 43    C:\\Program Files\\Demo\r\n\r\nText 44    Demo\r\n\r\nText 45    Text 31\r\n    Text 32\r\n");
}

TEST_F(WizardPagesTest, BackReturnsAndStopsAtTheFirstPage) {
  Click(id::NextButton);
  Click(id::NextButton);
  Click(id::NextButton);
  // Three clicks lead from welcome over license and information to the folder page; the steps back
  // below count from here.
  ASSERT_EQ(VisiblePage(), id::FolderPanel);
  Click(id::BackButton);
  EXPECT_EQ(VisiblePage(), id::InfoPanel);
  Click(id::BackButton);
  Click(id::BackButton);
  EXPECT_EQ(VisiblePage(), id::WelcomePanel);
  EXPECT_FALSE(OwnVisible(fixture_.Find(id::BackButton)));
  Click(id::BackButton);  // hidden on the welcome page: nothing happens
  EXPECT_EQ(fixture_.Wizard().CurrentPage, 0);
}

TEST_F(WizardPagesTest, EnterPressesNextOnlyWhileItIsEnabled) {
  Key(VK_RETURN);
  EXPECT_EQ(VisiblePage(), id::LicensePanel);
  Key(VK_RETURN);
  Key(VK_RETURN);
  ASSERT_EQ(VisiblePage(), id::FolderPanel);
  // An edit control reports a change of its text to its parent even when the text is set by a
  // call, so the wizard judges "C" as if it had been typed.
  SetWindowTextA(fixture_.Find(id::FolderEdit), "C");  // too short: Next is disabled
  Application::ProcessMessages();
  EXPECT_FALSE(IsWindowEnabled(fixture_.Find(id::NextButton)));
  Key(VK_RETURN);
  EXPECT_EQ(VisiblePage(), id::FolderPanel);
  // Next belongs to the page shown: on, back on the information page; off again at once on
  // the folder page, whose text is still too short.
  Click(id::BackButton);
  EXPECT_EQ(VisiblePage(), id::InfoPanel);
  EXPECT_TRUE(IsWindowEnabled(fixture_.Find(id::NextButton)));
  Key(VK_RETURN);
  EXPECT_EQ(VisiblePage(), id::FolderPanel);
  EXPECT_FALSE(IsWindowEnabled(fixture_.Find(id::NextButton)));
  Key(VK_RETURN);
  EXPECT_EQ(VisiblePage(), id::FolderPanel);
}

TEST_F(WizardPagesTest, TabAndShiftTabFollowTheCreationOrderOfVisibleEnabledControls) {
  Click(id::NextButton);
  Click(id::NextButton);
  Click(id::NextButton);
  ASSERT_EQ(VisiblePage(), id::FolderPanel);
  // Gives the ring a known start, as the lists below name the control reached after each key.
  SetFocus(fixture_.Find(id::BackButton));
  // Next and Cancel come before the controls of the page, so the focus passes from Cancel into the
  // folder panel. The fifth key shows that the ring closes: Browse leads to Back again.
  const int forward[] = {id::NextButton, id::CancelButton, id::FolderEdit, id::BrowseButton, id::BackButton};
  for (int expected : forward) {
    Key(VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), expected);
  }

  // Shift held (in this thread's key state, which the form reads): the same ring backwards.
  BYTE keys[256];
  // Fetches the whole table first, so that writing it back changes no key but Shift.
  ASSERT_TRUE(GetKeyboardState(keys));
  // The high bit of an entry means that the key is down.
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  // The forward keys ended on Back, so this is their list read from the other end, closing on Back
  // once more.
  const int backward[] = {id::BrowseButton, id::FolderEdit, id::CancelButton, id::NextButton, id::BackButton};
  for (int expected : backward) {
    Key(VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), expected) << "Shift+Tab";
  }
  // The key state belongs to the thread, and a Shift left down would turn Tab around in tests that
  // run later.
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
}

TEST(WizardFolderTest, FolderTextDecidesNextAndInstallDir) {
  WizardFixture fixture([](setup::SetupPackage& package) {
    package.Tables.Settings.Set(setting::ShowWelcomePage, "0");
    package.Tables.Settings.Set(setting::ShowLicensePage, "0");
    package.Tables.Settings.Set(setting::ShowInfoPage, "0");
  });
  // With the three pages before it switched off, the folder page is entry 0.
  ASSERT_EQ(fixture.Wizard().CurrentKind(), setup::ui::PageKind::Folder);
  HWND edit = fixture.Find(id::FolderEdit);
  HWND next = fixture.Find(id::NextButton);
  EXPECT_TRUE(OwnVisible(fixture.Find(id::BackButton)));
  EXPECT_FALSE(IsWindowEnabled(fixture.Find(id::BackButton))) << "entry 0 shows Back disabled";
  struct Case {
    const char* text;
    bool next;
    const char* installDir;
  };
  // InstallDir takes over the text whether it is acceptable or not and gains a backslash unless it
  // ends in one: "C:" gives "C:\" with Next off, and an empty text gives a lone backslash.
  // "Q:\any" has the same form as "c:\x" and differs in its drive, so that row depends on the
  // drives of the machine.
  const Case cases[] = {{"C", false, "C\\"},
                        {"C:", false, "C:\\"},
                        {"C:\\", true, "C:\\"},
                        {"c:\\x", true, "c:\\x\\"},
                        {"c:\\x\\", true, "c:\\x\\"},
                        {"Q:\\any", false, "Q:\\any\\"},
                        {"c:x\\y", false, "c:x\\y\\"},
                        {"c:\\bad|name", false, "c:\\bad|name\\"},
                        {"", false, "\\"}};
  for (const Case& c : cases) {
    SetWindowTextA(edit, c.text);
    // The edit's notification is handled before SetWindowTextA returns, so no messages need to be
    // processed first.
    EXPECT_EQ(IsWindowEnabled(next) != FALSE, c.next) << c.text;
    EXPECT_EQ(fixture.Wizard().Env.Install.InstallDir, c.installDir) << c.text;
  }
  // Next with an empty folder text stays on the folder page.
  SendMessageA(next, BM_CLICK, 0, 0);
  // The last case left the text empty and Next disabled, so the click above met a disabled button.
  // Enabling it by hand lets the second click through, and the page must then refuse the empty
  // text itself.
  EnableWindow(next, TRUE);
  SendMessageA(next, BM_CLICK, 0, 0);
  Application::ProcessMessages();
  EXPECT_EQ(fixture.Wizard().CurrentPage, 0);
}

TEST(WizardLayoutAdjustmentTest, WithoutSideAndBannerImagesTheTextsMoveLeft) {
  WizardFixture fixture([](setup::SetupPackage& package) {
    package.Tables.Settings.Set(setting::ShowSideImage, "0");
    package.Tables.Settings.Set(setting::ShowBannerImage, "0");
    package.Tables.Settings.Set(setting::OfferDesktopShortcut, "0");
  });
  auto rect = [&fixture](int control) {
    RECT r;
    HWND hwnd = fixture.Find(control);
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  EXPECT_FALSE(OwnVisible(fixture.Find(id::SideImage)));
  EXPECT_FALSE(OwnVisible(fixture.Find(id::BannerImage)));
  for (int label : {id::WelcomeTitle, id::WelcomeText}) {
    // With the side image these two stand at 176 and are 300 wide.
    EXPECT_EQ(rect(label).left, 20);
    EXPECT_EQ(rect(label).right - rect(label).left, 400);
  }
  // With the banner image the title starts at 171 and the subtitle at 178, and they are 302 and
  // 297 wide.
  EXPECT_EQ(rect(id::BannerTitle).left, 20);
  EXPECT_EQ(rect(id::BannerSubtitle).left, 28);
  EXPECT_EQ(rect(id::BannerTitle).right - rect(id::BannerTitle).left, 440);
  EXPECT_EQ(rect(id::BannerSubtitle).right - rect(id::BannerSubtitle).left, 440);
  // Desktop box not offered: the Start menu box takes the first place.
  EXPECT_FALSE(OwnVisible(fixture.Find(id::DesktopShortcutBox)));
  // Its usual place is 152; 128 is that of the desktop box.
  EXPECT_EQ(rect(id::StartMenuShortcutBox).top, 128);
  fixture.Screenshot("no-side-image-welcome");
}

}  // namespace

namespace {

// Selects one item of the list, or none if index is negative. Item -1 addresses the whole list, so
// the first message clears any earlier selection, and the state mask confines both messages to the
// selected and focused bits.
void SelectOnly(HWND list, int index) {
  LVITEMA state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = 0;
  SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
  if (index < 0) return;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(list, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&state));
}

TEST(WizardGroupPageTest, ListChoiceNoGroupBoxAndEmptyName) {
  WizardFixture fixture([](setup::SetupPackage& package) {
    for (int page :
         {setting::ShowWelcomePage, setting::ShowLicensePage, setting::ShowInfoPage, setting::ShowFolderPage})
      package.Tables.Settings.Set(page, "0");
  });
  ASSERT_EQ(fixture.Wizard().CurrentKind(), setup::ui::PageKind::Group);
  HWND list = fixture.Find(id::GroupList), edit = fixture.Find(id::GroupEdit), next = fixture.Find(id::NextButton);
  // Depends on the machine the test runs on; the steps below read and select item 0.
  ASSERT_GT(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 0) << "the Start menu has program groups";
  char first[MAX_PATH] = {};
  LVITEMA item{};
  item.pszText = first;
  item.cchTextMax = MAX_PATH;
  SendMessageA(list, LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));

  SelectOnly(list, 0);
  // The release of an arrow key makes the page take over the selection. A lone WM_KEYUP does not
  // move it, so the item chosen by SelectOnly stays selected.
  SendMessageA(list, WM_KEYUP, VK_DOWN, 0);
  // The chosen group goes in front of the default name: an entry called Games would give
  // "Games\Demo".
  EXPECT_EQ(TextOf(edit), std::string(first) + "\\Demo");
  SelectOnly(list, -1);
  SendMessageA(list, WM_KEYUP, VK_UP, 0);
  EXPECT_EQ(TextOf(edit), "Demo") << "nothing selected: the default name alone";

  SetWindowTextA(edit, "");
  EXPECT_FALSE(IsWindowEnabled(next));
  // The box is ticked while the name is empty, so Next is already off, and ticking must not bring
  // it back.
  Click(fixture, id::NoGroupBox);
  EXPECT_FALSE(IsWindowEnabled(edit));
  EXPECT_FALSE(IsWindowEnabled(list));
  EXPECT_FALSE(IsWindowEnabled(fixture.Find(id::GroupLabel)));
  EXPECT_FALSE(IsWindowEnabled(next)) << "the box does not change Next";
  Click(fixture, id::NoGroupBox);
  EXPECT_TRUE(IsWindowEnabled(edit));
  EXPECT_TRUE(IsWindowEnabled(list));
}

}  // namespace
