// The page flow of a running setup, watched and driven from outside through its windows:
// the sequences, Back, the keyboard, cancelling and closing, and the start message.

#include <gtest/gtest.h>

#include <windows.h>

#include "base/exit_code.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "process_helpers.h"
#include "record_lists.h"
#include "scratch_folder.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
namespace setting = setup::setting;
using setup::ExitCode;
using namespace test_support;

// Given to WaitForMessageBox where null is the hoped-for answer and nothing marks the moment to
// look. Tests that can first drain the queue with PostedMessagesHandled pass 0 instead.
constexpr DWORD kNoBoxWaitMs = 1500;

// WaitForExit gives an optional that is empty while the program runs, so comparing it with this
// DWORD also fails a run that did not end in time.
DWORD Code(ExitCode code) { return static_cast<DWORD>(code); }

TEST(WizardFlow, WithoutOptionalPagesTheInstallationStartsWithoutAClick) {
  WizardRun run(FlowProject({}));
  HWND box = test_support::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr) << "the closing message of a run without finish page";
  EXPECT_EQ(test_support::MessageBoxText(box), run.Text(83));
  EXPECT_EQ(test_support::WindowText(box), "Flow Test Setup");
  // Looked up while the box is still open: the file has to be in place before the closing message,
  // not only by the end of the program.
  EXPECT_TRUE(test_support::FileExists(run.AppFolder() + "\\readme.txt"));
  test_support::PressOk(box);
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::Finished));
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
}

// Next serves as the page marker: text 23 on the welcome page, 26 on the last page before the
// installation, 41 on the finish page. The same button windows serve all these pages, so handles
// taken once hold to the end.
TEST(WizardFlow, WelcomeFolderFinishWithBackAndTheKeyboard) {
  WizardRun run(FlowProject({setting::ShowWelcomePage, setting::ShowFolderPage, setting::ShowFinishPage}));
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  HWND next = w.Control(id::NextButton), back = w.Control(id::BackButton), cancel = w.Control(id::CancelButton);

  ASSERT_TRUE(w.OnPanel(id::WelcomePanel));
  EXPECT_EQ(TextOf(next), run.Text(23));
  EXPECT_FALSE(OwnVisible(back));
  SaveScreenshot(w.window, "flow-0-welcome");

  Click(next);
  ASSERT_TRUE(w.OnPanel(id::FolderPanel));
  EXPECT_EQ(TextOf(next), run.Text(26)) << "the page before the installation";
  EXPECT_TRUE(OwnVisible(back));
  EXPECT_TRUE(Enabled(back));
  EXPECT_EQ(TextOf(w.Control(id::FolderEdit)), run.AppFolder());

  Click(back);
  ASSERT_TRUE(w.OnPanel(id::WelcomePanel));
  EXPECT_EQ(TextOf(next), run.Text(23));

  PostKey(next, VK_RETURN);
  ASSERT_TRUE(w.OnPanel(id::FolderPanel));
  PostKey(w.Control(id::FolderEdit), VK_RETURN);  // Enter anywhere presses Next
  ASSERT_TRUE(w.OnPanel(id::WelcomePanel)) << "the finish page shares the welcome panel";
  // The panel alone does not tell this page from the first one; text 41 on Next does. The checks
  // below look only once, so they have to come after this wait.
  ASSERT_TRUE(WaitFor([&] { return TextOf(next) == run.Text(41); }));
  EXPECT_FALSE(OwnVisible(back));
  EXPECT_FALSE(Enabled(cancel));
  EXPECT_TRUE(Enabled(next));
  EXPECT_EQ(TextOf(w.Control(id::WelcomeTitle)), run.Text(6));
  EXPECT_TRUE(test_support::FileExists(run.AppFolder() + "\\readme.txt"));
  // The temporary folder has to be gone while the finish page still shows, before the program
  // ends.
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});

  PostKey(next, VK_ESCAPE);  // Cancel is disabled on the finish page: no question
  // Posted messages are taken in order, so once the marker posted here has worked, the Esc before
  // it has been handled too. A single look with no wait then shows that no question came.
  ASSERT_TRUE(PostedMessagesHandled(w.window));
  EXPECT_EQ(test_support::WaitForMessageBox(run.Pid(), 0), nullptr);
  Click(next);
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::Finished));
}

TEST(WizardFlow, TheWindowsCarryTheSetupTitleWithItsMacrosExpanded) {
  auto project = FlowProject({setting::ShowWelcomePage});
  project.Set(setting::SetupTitle, "Flow @$&%17 Setup");  // code 17: the system drive
  WizardRun run(project);
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  // Code 17 has to turn into C: here, so the test counts on a machine whose system drive is C:.
  EXPECT_EQ(test_support::WindowText(w.window), "Flow C: Setup");
  // The shell gives taskbar buttons to unowned windows by default, and the wizard is an owned one,
  // so it is its owner's caption that the taskbar shows.
  HWND application = GetWindow(w.window, GW_OWNER);
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(test_support::WindowText(application), "Flow C: Setup") << "the taskbar button's caption";
  // The button comes right behind the page.
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(application) != FALSE; }, 5000))
      << "a run with a wizard has a taskbar button";
  PostKey(w.Control(id::CancelButton), VK_ESCAPE);
  HWND box = test_support::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr);
  PressBoxButton(box, IDYES);
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::Cancelled));
}

TEST(WizardFlow, CancelAsksAndOnlyYesEnds) {
  WizardRun run(FlowProject({setting::ShowWelcomePage, setting::ShowLicensePage}));
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  Click(w.Control(id::NextButton));
  ASSERT_TRUE(w.OnPanel(id::LicensePanel));

  Click(w.Control(id::CancelButton));
  HWND box = test_support::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(test_support::MessageBoxText(box), run.Text(46));
  EXPECT_EQ(GetWindow(box, GW_OWNER), w.window);
  PressBoxButton(box, IDNO);
  // The next WaitForMessageBox looks for a box of the same process, so this one must be gone
  // first, or the search could find it again.
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  EXPECT_FALSE(run.Child().WaitForExit(300).has_value());
  EXPECT_EQ(VisiblePanel(w.window), id::LicensePanel);
  EXPECT_EQ(test_support::RunTempFolders().size(), 1u) << "the license document is still there";

  PostKey(w.Control(id::NextButton), VK_ESCAPE);
  box = test_support::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr) << "Esc presses Cancel";
  PressBoxButton(box, IDYES);
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::Cancelled));
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
  EXPECT_FALSE(test_support::FileExists(run.AppFolder() + "\\readme.txt"));
}

TEST(WizardFlow, NoCancelRefusesEveryCloseRequest) {
  WizardRun run(FlowProject({setting::ShowWelcomePage, setting::ShowFinishPage}), "/NC");
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  // The window shows before its set-up ends; Cancel is disabled at the end of it.
  EXPECT_TRUE(WaitFor([&] { return !Enabled(w.Control(id::CancelButton)); }));
  PostKey(w.Control(id::NextButton), VK_ESCAPE);
  // Two requests to end are now in the queue, Esc and the close box. The marker behind them shows
  // when both have been handled, and only then does a single look for a box or an exit prove
  // anything.
  PostMessageA(w.window, WM_CLOSE, 0, 0);
  ASSERT_TRUE(PostedMessagesHandled(w.window));
  EXPECT_EQ(test_support::WaitForMessageBox(run.Pid(), 0), nullptr);
  EXPECT_EQ(run.Child().WaitForExit(0), std::nullopt);
  Click(w.Control(id::NextButton));
  // The caption is waited for, not the panel: the finish page uses the welcome panel, which was
  // already showing before the click, so a panel check could pass too early.
  ASSERT_TRUE(WaitFor([&] { return TextOf(w.Control(id::NextButton)) == run.Text(41); }));
  PostMessageA(w.window, WM_CLOSE, 0, 0);  // refused on the finish page too
  EXPECT_TRUE(PostedMessagesHandled(w.window));
  EXPECT_FALSE(run.Child().WaitForExit(0).has_value());
  Click(w.Control(id::NextButton));
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::Finished));
}

TEST(WizardFlow, OnTheFinishPageTheCloseBoxEndsWithoutAsking) {
  WizardRun run(FlowProject({setting::ShowWelcomePage, setting::ShowFinishPage}));
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  Click(w.Control(id::NextButton));
  ASSERT_TRUE(WaitFor([&] { return TextOf(w.Control(id::NextButton)) == run.Text(41); }));
  PostMessageA(w.window, WM_CLOSE, 0, 0);
  // No box is answered here: if the close request did ask, the run would stay at its question and
  // not end. The code is Finished, not Cancelled, because the installation was already done.
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::Finished));
}

TEST(WizardFlow, ACloseRequestDuringALongInstallationEndsItAtOnce) {
  setup::builder::PackageProject project = FlowProject({setting::ShowWelcomePage, setting::ShowFinishPage});
  // Stored as they are, four files of 48 MiB each (48 << 20 = 50331648 bytes), 192 MiB in all,
  // keep the installing page up while the test looks at it and asks to close.
  project.fileDataCompression.compressed = false;
  for (int i = 0; i < 4; ++i) {
    setup::builder::FileDefinition large;
    large.bytes = std::vector<uint8_t>(48u << 20, static_cast<uint8_t>(i));
    large.destination = "@$&%04\\large" + std::to_string(i) + ".bin";
    project.files.push_back(std::move(large));
  }
  WizardRun run(std::move(project));
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  Click(w.Control(id::NextButton));
  ASSERT_TRUE(w.OnPanel(id::InstallPanel));
  EXPECT_TRUE(Enabled(w.Control(id::CancelButton))) << "Cancel stays enabled while installing";
  EXPECT_FALSE(Enabled(w.Control(id::NextButton)));
  EXPECT_FALSE(Enabled(w.Control(id::BackButton)));
  // Clicks on the disabled buttons do nothing: a Next here would reach the finish page, where
  // the close request below would end the run without asking.
  Click(w.Control(id::NextButton));
  Click(w.Control(id::BackButton));
  PostMessageA(w.window, WM_CLOSE, 0, 0);
  HWND box = test_support::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(test_support::MessageBoxText(box), run.Text(46));
  PressBoxButton(box, IDYES);
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::Cancelled));
  // large3.bin was added last, so its absence shows that the copying stopped early; how far it got
  // is left open.
  EXPECT_FALSE(test_support::FileExists(run.AppFolder() + "\\large3.bin")) << "the installation did not go on";
  test_support::RemoveRunTempFolders();
}

// A package whose stage-0 program waits until the test lets it go, so the installing page stays
// on screen as long as the test looks at it; `flags` chooses the pages around it.
setup::builder::PackageProject HeldInstallation(std::initializer_list<int> flags, const std::string& release) {
  setup::builder::PackageProject project = FlowProject(flags);
  project.Set(setting::BannerColor, "16777215");  // white, as the builder's projects have it
  // The step's command line names a file that does not exist yet, and the step runs until it does:
  // a release of C:\t\release gives held --until "C:\t\release". The quotes keep a path with
  // spaces in one argument. The assignment replaces the project's whole list, so this is its only
  // step.
  project.List(setup::builder::ListId::SetupRuns) = {setup::builder::Record{
      "", test_support::DosPath(STAND_IN_STEP_PROGRAM_EXE), "held --until \"" + release + "\"", "0", "0", "1"}};
  return project;
}

// The installing page's buttons read as the package's texts, however early it is reached.
void ExpectInstallingButtonCaptions(WizardRun& run, const Wizard& w, const std::string& screenshot) {
  // ASSERT_TRUE in a helper returns from the helper alone, so after a failure here the calling
  // test still goes on to write its release file and let the held step end.
  ASSERT_TRUE(w.OnPanel(id::InstallPanel));
  EXPECT_EQ(TextOf(w.Control(id::BackButton)), run.Text(24));
  EXPECT_EQ(TextOf(w.Control(id::CancelButton)), run.Text(25));
  EXPECT_EQ(TextOf(w.Control(id::NextButton)), run.Text(23));
  EXPECT_TRUE(Enabled(w.Control(id::CancelButton)));
  SaveScreenshot(w.window, screenshot);
}

TEST(WizardFlow, TheButtonsHaveTheirCaptionsWhenTheInstallingPageComesFirst) {
  ScratchFolder scratch("held installation");
  // Just a name so far. The file must not exist before WriteFileBytes below makes it, or the step
  // would not hold the page. The scratch folder is declared before the run and so outlives it.
  const std::string release = scratch.Path() + "release";
  WizardRun run(HeldInstallation({setting::ShowFinishPage}, release));
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  ExpectInstallingButtonCaptions(run, w, "flow-installing-page-first");
  ASSERT_TRUE(test_support::WriteFileBytes(release, {}));
  ASSERT_TRUE(WaitFor([&] { return TextOf(w.Control(id::NextButton)) == run.Text(41); }));
  EXPECT_FALSE(Enabled(w.Control(id::CancelButton))) << "the finish page has no Cancel";
  Click(w.Control(id::NextButton));
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::Finished));
}

// Next pressed the moment the window shows, before the wizard has finished setting itself up.
TEST(WizardFlow, TheButtonsHaveTheirCaptionsWhenNextIsPressedAtOnce) {
  ScratchFolder scratch("held installation");
  const std::string release = scratch.Path() + "release";
  WizardRun run(HeldInstallation({setting::ShowWelcomePage, setting::ShowFinishPage}, release));
  HWND next = nullptr;
  // WaitForWizard sleeps 20 ms between looks, which could let the wizard finish setting up;
  // Sleep(0) only yields, so Next is found almost as soon as it exists. The subtraction is
  // unsigned and stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 is 0x200, 512 ms.
  // Without a window the loop gives up after 20 seconds.
  for (const DWORD begun = GetTickCount(); !next && GetTickCount() - begun < 20000; Sleep(0)) {
    const HWND wizard = test_support::FindTopLevelWindow(
        run.Pid(), [](HWND window) { return ControlOf(window, id::NextButton) != nullptr; });
    next = wizard ? ControlOf(wizard, id::NextButton) : nullptr;
  }
  ASSERT_NE(next, nullptr);
  Click(next);
  const Wizard w{GetAncestor(next, GA_ROOT)};
  ExpectInstallingButtonCaptions(run, w, "flow-next-at-once");
  ASSERT_TRUE(test_support::WriteFileBytes(release, {}));
  ASSERT_TRUE(WaitFor([&] { return TextOf(w.Control(id::NextButton)) == run.Text(41); }));
  Click(w.Control(id::NextButton));
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::Finished));
}

TEST(WizardFlow, TheStartMessageAppearsOnceOwnedByTheWizard) {
  setup::builder::PackageProject project = FlowProject({setting::ShowWelcomePage});
  project.Set(setting::StartMessage, "Before you start: close other programs.");
  WizardRun run(std::move(project));
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  HWND box = test_support::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(test_support::MessageBoxText(box), "Before you start: close other programs.");
  EXPECT_EQ(GetWindow(box, GW_OWNER), w.window);
  test_support::PressOk(box);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  // The first box is known to be closed by now, so one found here could only be a second.
  EXPECT_EQ(test_support::WaitForMessageBox(run.Pid(), kNoBoxWaitMs), nullptr) << "shown once";

  Click(w.Control(id::CancelButton));
  box = test_support::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr);
  PressBoxButton(box, IDYES);
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::Cancelled));
}

TEST(WizardFlow, WithoutStartMessageNoBoxAppears) {
  WizardRun run(FlowProject({setting::ShowWelcomePage}));
  ASSERT_NE(WaitForWizard(run.Pid()), nullptr);
  EXPECT_EQ(test_support::WaitForMessageBox(run.Pid(), kNoBoxWaitMs), nullptr);
}

}  // namespace

namespace {

// Carries the question into the EnumWindows callback and the answer back out; found stays null
// when nothing matches.
struct OwnedSearch {
  HWND owner, except, found;
};

// Passes over the wizard itself, which has the same owner, and windows with another owner.
// Returning TRUE asks for the next window, FALSE ends the enumeration at the first match.
BOOL CALLBACK FindOwnedWindow(HWND hwnd, LPARAM data) {
  auto* search = reinterpret_cast<OwnedSearch*>(data);
  if (hwnd == search->except || GetWindow(hwnd, GW_OWNER) != search->owner) return TRUE;
  search->found = hwnd;
  return FALSE;
}

// The start-up window: the other window that the application window owns besides the wizard.
HWND StartupWindowBeside(HWND wizard) {
  OwnedSearch search{GetWindow(wizard, GW_OWNER), wizard, nullptr};
  // EnumWindows also returns FALSE when the callback stops it, so its result does not tell whether
  // a window was found; search.found does.
  EnumWindows(FindOwnedWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST(WizardFlow, MinimiseAndRestoreHideAndShowTheBackgroundWindow) {
  WizardRun run(FlowProject({setting::ShowWelcomePage, setting::ShowBackgroundWindow}));
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  HWND startup = StartupWindowBeside(w.window);
  ASSERT_NE(startup, nullptr);
  EXPECT_TRUE(WaitFor(
      [&] {
        // The rectangle starts as zeros, so a failed GetWindowRect cannot pass for a full screen.
        // The primary screen has its corner at 0,0: at 1920 by 1080 the window must report right
        // 1920 and bottom 1080.
        RECT rect{};
        GetWindowRect(startup, &rect);
        return IsWindowVisible(startup) && rect.left == 0 && rect.top == 0 &&
               rect.right == GetSystemMetrics(SM_CXSCREEN) && rect.bottom == GetSystemMetrics(SM_CYSCREEN);
      },
      5000))
      << "the driver shows the background over the whole screen";
  PostMessageA(w.window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(WaitFor([&] { return IsIconic(w.window) != FALSE; }));
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(startup); }, 5000));
  PostMessageA(w.window, WM_SYSCOMMAND, SC_RESTORE, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsIconic(w.window); }));
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(startup) && IsZoomed(startup); }, 5000))
      << "shown maximised behind the restored wizard";
  PostMessageA(w.window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(startup); }, 5000));
}

}  // namespace

namespace {

// Next belongs to the page on display: Back from a folder or group page whose edit was
// emptied finds Next on, and coming back applies that page's own test at once.
TEST(WizardFlow, BackFromAnEmptiedFolderOrGroupNameLeavesNextOnEarlierPages) {
  auto project = FlowProject({setting::ShowWelcomePage, setting::ShowFolderPage, setting::CreateProgramGroup,
                              setting::ShowGroupPage, setting::ShowReadyPage});
  project.Set(setting::DefaultGroupName, "Flow Group");
  WizardRun run(project);
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  HWND next = w.Control(id::NextButton), back = w.Control(id::BackButton);
  HWND folder = w.Control(id::FolderEdit), group = w.Control(id::GroupEdit);
  // The button changes in another process, some time after the click or the new text, so its state
  // is waited for. The answers expected below alternate, off, on, off and so on up to the eighth,
  // so a state left over from one check cannot satisfy the next.
  auto nextIs = [&](bool enabled) { return WaitFor([&] { return Enabled(next) == enabled; }, 5000); };

  ASSERT_TRUE(w.OnPanel(id::WelcomePanel));
  Click(next);
  ASSERT_TRUE(w.OnPanel(id::FolderPanel));
  SetText(folder, "");
  EXPECT_TRUE(nextIs(false));
  Click(back);
  ASSERT_TRUE(w.OnPanel(id::WelcomePanel));
  EXPECT_TRUE(nextIs(true)) << "the welcome page has no test of its own";
  Click(next);
  ASSERT_TRUE(w.OnPanel(id::FolderPanel));
  EXPECT_TRUE(nextIs(false)) << "the folder page tests its empty edit as it is entered";
  SetText(folder, run.AppFolder());
  EXPECT_TRUE(nextIs(true));

  Click(next);
  ASSERT_TRUE(w.OnPanel(id::GroupPanel));
  SetText(group, "");
  EXPECT_TRUE(nextIs(false));
  // Back has to work while Next is off, or an emptied name would hold the user on this page.
  Click(back);
  ASSERT_TRUE(w.OnPanel(id::FolderPanel));
  EXPECT_TRUE(nextIs(true)) << "the folder is still a good one";
  Click(next);
  ASSERT_TRUE(w.OnPanel(id::GroupPanel));
  EXPECT_TRUE(nextIs(false)) << "the group page tests its empty name as it is entered";
  SetText(group, "Flow Group");
  EXPECT_TRUE(nextIs(true));
  Click(next);
  ASSERT_TRUE(w.OnPanel(id::ReadyPanel));
  EXPECT_TRUE(nextIs(true));
}

}  // namespace
