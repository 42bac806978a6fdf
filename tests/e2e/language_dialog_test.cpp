// The language dialog of a package with several languages, seen and driven from outside:
// its controls against their table, the preselection under other user locales, the ways to
// confirm and to cancel, "/L=" choosing without it, and the wizard in the chosen language.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "base/exit_code.h"
#include "default_languages.h"
#include "file_system.h"
#include "language_languages.h"
#include "locale_run.h"
#include "package/setting_index.h"
#include "package/text_index.h"
#include "package_writer.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "screenshot.h"
#include "setup_front.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
namespace text = setup::text;
using setup::ExitCode;
using setup::builder::LanguageDefinition;
using namespace language_e2e;
using test_support::ControlOf;
using test_support::WizardRun;

constexpr DWORD kNoDialogWaitMs = 2000;

DWORD Code(ExitCode code) { return static_cast<DWORD>(code); }

// Recognised by a control, not by the title: the dialog and its owner both bear the caption "Flow
// Test Setup".
bool IsLanguageDialog(HWND window) { return ControlOf(window, id::LanguageBox) != nullptr; }
bool IsWizard(HWND window) { return ControlOf(window, id::NextButton) != nullptr; }

// Polls for the dialog and returns null when none turns up in time. A process id of 0 names no
// particular process, for a caller that did not start the dialog's process itself; a timeout of 0
// serves to check that no dialog is there.
HWND WaitForLanguageDialog(DWORD processId, DWORD timeoutMs = 20000) {
  HWND dialog = nullptr;
  test_support::WaitFor(
      [&] {
        dialog = test_support::FindTopLevelWindow(processId, IsLanguageDialog);
        return dialog != nullptr;
      },
      timeoutMs);
  return dialog;
}

// Left, top, width and height of a control in its dialog's client area.
RECT PlaceIn(HWND dialog, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  // The rectangle goes in as two points, so both corners move from screen to client coordinates.
  // The list's corners (67, 62) and (277, 83) then give 210 by 21 in the fields named right and
  // bottom.
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

int Selected(HWND dialog) {
  return static_cast<int>(SendMessageA(ControlOf(dialog, id::LanguageBox), CB_GETCURSEL, 0, 0));
}

// The entries in list order, turned into the ANSI code page so that they compare with plain
// literals. A failed count is -1 and gives an empty vector.
std::vector<std::string> Items(HWND dialog) {
  const HWND box = ControlOf(dialog, id::LanguageBox);
  std::vector<std::string> items;
  const int count = static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    // Wine carries this message to another process in its wide form only.
    wchar_t item[256] = {};
    // CB_GETLBTEXT takes no buffer size and copies the whole entry, so language names in these
    // tests must stay below 256 characters.
    SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
    char narrow[512] = {};
    WideCharToMultiByte(CP_ACP, 0, item, -1, narrow, sizeof narrow, nullptr, nullptr);
    items.push_back(narrow);
  }
  return items;
}

// GetFocus knows only the calling thread's windows, so the focus is asked of the thread that owns
// the window. The call fails unless cbSize is set; on failure, as when nothing has the focus, the
// result is null.
HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

TEST(LanguageDialog, MatchesItsControlTable) {
  WizardRun run(ProjectWith({setup::builder::EnglishLanguage(), German()}));
  HWND dialog = WaitForLanguageDialog(run.Pid());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(test_support::FindTopLevelWindow(run.Pid(), IsWizard), nullptr) << "the wizard comes after the choice";

  RECT client{};
  GetClientRect(dialog, &client);
  // The size leaves a margin round the table below: the list and Cancel both end at 277 of 287,
  // the buttons at 95 + 23 = 118 of 127.
  EXPECT_EQ(client.right, 287);
  EXPECT_EQ(client.bottom, 127);
  RECT outer{};
  GetWindowRect(dialog, &outer);
  EXPECT_NEAR(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2, 1) << "centred";
  EXPECT_NEAR(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2, 1) << "centred";
  const LONG style = GetWindowLongA(dialog, GWL_STYLE), exStyle = GetWindowLongA(dialog, GWL_EXSTYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
  EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
  EXPECT_EQ(exStyle & (WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE), WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE);
  EXPECT_EQ(test_support::WindowText(dialog), "Flow Test Setup") << "the application's title";
  EXPECT_EQ(test_support::WindowText(GetWindow(dialog, GW_OWNER)), "Flow Test Setup") << "owned by the application";

  struct Row {
    int control;
    RECT place;  // left, top, width, height; width 0: sized to its text
    const char* caption;
  };
  // The rows stand in creation order, because the loop below walks the dialog's children alongside
  // them. The icon therefore comes last, although it stands at the top left.
  const Row table[] = {
      {id::LanguagePrompt, {67, 16, 0, 0}, "Please select a language."},
      {id::LanguageBox, {67, 62, 210, 21}, nullptr},
      {id::LanguageOkButton, {112, 95, 75, 23}, "OK"},
      {id::LanguageCancelButton, {202, 95, 75, 23}, "Cancel"},
      {id::LanguageIcon, {16, 16, 32, 32}, nullptr},
  };
  // Creation order is the order of the children, and the Tab order.
  HWND child = GetWindow(dialog, GW_CHILD);
  for (const Row& row : table) {
    SCOPED_TRACE(row.control);
    const HWND control = ControlOf(dialog, row.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(child, control) << "creation order";
    child = GetWindow(child, GW_HWNDNEXT);
    const RECT place = PlaceIn(dialog, control);
    EXPECT_EQ(place.left, row.place.left);
    EXPECT_EQ(place.top, row.place.top);
    if (row.place.right) {
      EXPECT_EQ(place.right, row.place.right);
      EXPECT_EQ(place.bottom, row.place.bottom);
    }
    if (row.caption) {
      EXPECT_EQ(test_support::TextOf(control), row.caption);
    }
  }
  const HWND ok = ControlOf(dialog, id::LanguageOkButton), cancel = ControlOf(dialog, id::LanguageCancelButton);
  const HWND box = ControlOf(dialog, id::LanguageBox);
  EXPECT_EQ(GetWindowLongA(ok, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON) << "OK is the default button";
  // The combo box kinds are numbered 1 to 3 in the two low bits; a drop-down list is 3, so testing
  // for one bit would also accept another kind.
  EXPECT_EQ(GetWindowLongA(box, GWL_STYLE) & 3, CBS_DROPDOWNLIST);
  EXPECT_EQ(Items(dialog), (std::vector<std::string>{"English", "Deutsch"}));

  // The focus starts in the list and walks the Tab order round.
  EXPECT_EQ(FocusOf(dialog), box);
  // Each step waits for the focus to arrive before the next Tab, since the dialog handles keys in
  // its own process and the next key goes to whichever control has the focus by then. The third
  // Tab comes back to the list, so the prompt and the icon take no focus.
  for (HWND expected : {ok, cancel, box}) {
    test_support::PostKey(FocusOf(dialog), VK_TAB);
    EXPECT_TRUE(test_support::WaitFor([&] { return FocusOf(dialog) == expected; }, 5000));
  }
  test_support::SaveScreenshot(dialog, "language-dialog");

  test_support::PostKey(box, VK_ESCAPE);
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::Cancelled));
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
}

struct PreselectionCase {
  const char* name;
  const char* locale;
  std::vector<LanguageDefinition> languages;
  int preselected;
};

class LanguagePreselection : public testing::TestWithParam<PreselectionCase> {};

TEST_P(LanguagePreselection, FollowsTheUsersLanguageThenEnglishThenTheFirst) {
  const PreselectionCase& c = GetParam();
  auto project = test_support::FlowProject({setup::setting::ShowWelcomePage});
  project.languages = c.languages;
  locale_e2e::LocaleRun run(c.locale, project);
  HWND dialog = run.WaitForWindow(IsLanguageDialog);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Selected(dialog), c.preselected);
  test_support::Click(ControlOf(dialog, id::LanguageCancelButton));
  // A run that has not ended gives an empty optional, which equals no exit code.
  EXPECT_EQ(run.WaitForExit(), static_cast<int>(ExitCode::Cancelled));
}

INSTANTIATE_TEST_SUITE_P(
    UserLocales, LanguagePreselection,
    testing::Values(
        PreselectionCase{
            "GermanUserGetsGerman", locale_e2e::kGermanLocale, {setup::builder::EnglishLanguage(), German()}, 1},
        // No identifier matches 1036: the language named "English", though it is not first.
        PreselectionCase{
            "FrenchUserGetsEnglish", locale_e2e::kFrenchLocale, {German(), setup::builder::EnglishLanguage()}, 1},
        // The name comparison counts letter case: "english" is not "English".
        PreselectionCase{"LowerCaseEnglishIsNotEnglish",
                         locale_e2e::kGermanLocale,
                         {Language("French", 1036), Language("english", 2057)},
                         0},
        PreselectionCase{"TheLaterOfTwoMatchesWins",
                         locale_e2e::kGermanLocale,
                         {German(), setup::builder::EnglishLanguage(), German("Deutsch (Schweiz)")},
                         2}),
    [](const testing::TestParamInfo<PreselectionCase>& info) { return std::string(info.param.name); });

// `answer` acts on a dialog in which German is already selected; `confirms` tells whether the
// wizard should follow or the run should end.
struct AnswerCase {
  const char* name;
  std::function<void(HWND dialog)> answer;
  bool confirms;
};

class LanguageDialogAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(LanguageDialogAnswer, ConfirmsTheSelectedLanguageOrEndsTheRunAsCancelled) {
  const AnswerCase& c = GetParam();
  const LanguageDefinition german = German();
  WizardRun run(ProjectWith({setup::builder::EnglishLanguage(), german}));
  HWND dialog = WaitForLanguageDialog(run.Pid());
  ASSERT_NE(dialog, nullptr);
  // German is selected here, not left to the preselection, which depends on the locale the tests
  // run under. CB_SETCURSEL sends the dialog no CBN_SELCHANGE, so the choice counts only if the
  // dialog reads the list when it is confirmed.
  SendMessageA(ControlOf(dialog, id::LanguageBox), CB_SETCURSEL, 1, 0);
  c.answer(dialog);
  if (!c.confirms) {
    EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::Cancelled));
    EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
    return;
  }
  test_support::Wizard w{test_support::WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  ASSERT_TRUE(w.OnPanel(id::WelcomePanel));
  // The dialog may have been destroyed or merely hidden; either counts as gone.
  EXPECT_FALSE(IsWindow(dialog) && IsWindowVisible(dialog));
  EXPECT_EQ(test_support::TextOf(w.Control(id::WelcomeTitle)), TextOf(german, text::WelcomeTitle));
  EXPECT_EQ(test_support::TextOf(w.Control(id::NextButton)), TextOf(german, text::StartInstallCaption))
      << "the welcome page is the last before installing";
  // The button row is captioned at the end of the wizard's set-up.
  EXPECT_TRUE(test_support::WaitFor(
      [&] { return test_support::TextOf(w.Control(id::CancelButton)) == TextOf(german, text::CancelCaption); }, 5000));
  if (std::string(c.name) == "OkButton") test_support::SaveScreenshot(w.window, "language-german-welcome");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, LanguageDialogAnswer,
    testing::Values(
        AnswerCase{"OkButton", [](HWND d) { test_support::Click(ControlOf(d, id::LanguageOkButton)); }, true},
        AnswerCase{"EnterInTheList", [](HWND d) { test_support::PostKey(ControlOf(d, id::LanguageBox), VK_RETURN); },
                   true},
        AnswerCase{"CancelButton", [](HWND d) { test_support::Click(ControlOf(d, id::LanguageCancelButton)); }, false},
        AnswerCase{"EscInTheList", [](HWND d) { test_support::PostKey(ControlOf(d, id::LanguageBox), VK_ESCAPE); },
                   false},
        // The close box and Alt+F4 send the same system command.
        AnswerCase{"CloseBox", [](HWND d) { PostMessageA(d, WM_SYSCOMMAND, SC_CLOSE, 0); }, false}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// Each language's name is stored in its own code page; the list shows every one of them in
// its own script on a Windows of any code page (this one's is Windows-1252), and the name the
// run keeps is the package's own.
TEST(LanguageDialog, ShowsEveryNameInItsOwnScript) {
  const char* const names[] = {"English",
                               "Deutsch",
                               "\u0420\u0443\u0441\u0441\u043a\u0438\u0439",
                               "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac",
                               "\u65e5\u672c\u8a9e",
                               "\ud55c\uad6d\uc5b4"};
  setup::builder::PackageProject project = ProjectWith({});
  for (const char* name : names) project.languages.push_back(*setup::builder::DefaultLanguageNamed(name));
  // The folder code of the chosen language's name names the installed file.
  project.files.front().destination = "@$&%04\\@$&%21.txt";
  WizardRun run(project);
  HWND dialog = WaitForLanguageDialog(run.Pid());
  ASSERT_NE(dialog, nullptr);
  HWND box = ControlOf(dialog, id::LanguageBox);
  ASSERT_EQ(SendMessageW(box, CB_GETCOUNT, 0, 0), static_cast<LRESULT>(std::size(names)));
  for (size_t i = 0; i < std::size(names); ++i) {
    wchar_t item[64] = {};
    SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
    wchar_t expected[64] = {};
    MultiByteToWideChar(CP_UTF8, 0, names[i], -1, expected, 64);
    EXPECT_STREQ(item, expected) << i;
  }
  SendMessageW(box, CB_SETCURSEL, 1, 0);
  test_support::Click(ControlOf(dialog, id::LanguageOkButton));
  test_support::Wizard w{test_support::WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  test_support::Click(w.Control(id::NextButton));
  EXPECT_TRUE(
      test_support::WaitFor([&] { return test_support::FileExists(run.AppFolder() + "\\Deutsch.txt"); }, 30000));
}

TEST(LanguageOption, ChoosesWithoutTheDialogOnlyWhenItNamesALanguage) {
  const LanguageDefinition german = German();
  struct Case {
    const char* option;
    bool dialog;
  };
  test_support::ScratchFolder scratch;
  const std::string log = scratch.Path() + "run.log";
  // The package names German only as "Deutsch"; its English name, code and number find it too.
  for (const Case& c : {Case{"/L=deu", false}, Case{"/l=EUTS", false}, Case{"/L=German", false}, Case{"/L=DE", false},
                        Case{"/L=1031", false}, Case{"/L=xyz", true}, Case{"/L=", true}}) {
    SCOPED_TRACE(c.option);
    DeleteFileA(log.c_str());
    WizardRun run(ProjectWith({setup::builder::EnglishLanguage(), german}),
                  std::string(c.option) + " \"/LOG=" + log + "\"");
    if (c.dialog) {
      EXPECT_NE(WaitForLanguageDialog(run.Pid()), nullptr);
      const bool named = std::string(c.option) != "/L=";
      EXPECT_EQ(test_support::HasLineStartingWith(test_support::ReadLines(log), "/L=xyz matches no language"), named)
          << test_support::Joined(test_support::ReadLines(log));
      continue;
    }
    test_support::Wizard w{test_support::WaitForWizard(run.Pid())};
    ASSERT_NE(w.window, nullptr);
    EXPECT_EQ(WaitForLanguageDialog(run.Pid(), 0), nullptr);
    EXPECT_EQ(test_support::TextOf(w.Control(id::WelcomeTitle)), TextOf(german, text::WelcomeTitle));
  }
}

TEST(LanguageOption, ASilentRunTakesThePreselectedLanguageWithoutADialog) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // German stands first in the package. The French user (1036) matches no identifier and still
  // gets English at index 1, so the silent run follows the same rule as the dialog instead of
  // taking the first language.
  for (const Case& c : {Case{locale_e2e::kGermanLocale, "Deutsch"}, Case{locale_e2e::kFrenchLocale, "English"}}) {
    SCOPED_TRACE(c.locale);
    auto project = ProjectWith({German(), setup::builder::EnglishLanguage()});
    // The file's name is the language in use.
    project.files.front().destination = "@$&%04\\@$&%21.txt";
    locale_e2e::LocaleRun run(c.locale, project, "/S");
    EXPECT_EQ(run.WaitForExit(), static_cast<int>(ExitCode::Finished)) << "a dialog would keep it waiting";
    EXPECT_TRUE(test_support::FileExists(run.AppFolder() + "\\" + c.language + ".txt"));
  }
}

}  // namespace

namespace {

TEST(LanguageDialog, ShowsTheSetupFilesIconInItsIconArea) {
  test_support::ScratchFolder scratch;
  auto project = ProjectWith({setup::builder::EnglishLanguage(), German()});
  project.Set(setup::setting::DefaultInstallDir, scratch.Path() + "app");
  project.front = test_support::SetupFront();
  const std::string setupFile = scratch.Path() + "setup.exe";
  setup::builder::BuildPackageFile(project, setupFile);
  test_support::ChildProcess launcher = test_support::ChildProcess::Start(setupFile, "");
  // The launcher starts the runtime: the dialog is another process's.
  HWND dialog = WaitForLanguageDialog(0);
  ASSERT_NE(dialog, nullptr);
  const HWND icon = ControlOf(dialog, id::LanguageIcon);
  test_support::Image area;
  const auto drawn = [&area] {
    const uint32_t face = area.Pixels.empty() ? 0 : area.Pixels.front();
    return std::any_of(area.Pixels.begin(), area.Pixels.end(), [face](uint32_t p) { return p != face; });
  };
  // Drawn once the dialog has painted; on a loaded machine that can take a while.
  test_support::WaitFor(
      [&] {
        area = test_support::CaptureWindow(icon);
        return drawn();
      },
      5000);
  ASSERT_EQ(area.Width, 32);
  EXPECT_TRUE(drawn()) << "the icon is drawn";
  test_support::SaveScreenshot(dialog, "language-dialog-with-icon");
  test_support::PostKey(ControlOf(dialog, id::LanguageBox), VK_ESCAPE);
  EXPECT_EQ(launcher.WaitForExit(), Code(ExitCode::Cancelled)) << "the launcher passes the code on";
}

}  // namespace
