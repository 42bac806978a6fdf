// Every text fits: for each language that comes with the builder, every page of a setup and
// of its removal, run under a Windows whose ANSI code page is that language's, and every
// control on it that shows text, measured from outside at the control's font.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "default_languages.h"
#include "file_system.h"
#include "package/language_identity.h"
#include "package/setting_index.h"
#include "package/text_index.h"
#include "package_writer.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "text_fit.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
namespace setting = setup::setting;
namespace text = setup::text;
using test_support::Click;
using test_support::WaitFor;

// Wine takes the ANSI code page from the Unix locale a program starts in.
std::string UnixLocaleOf(int32_t identifier) {
  // The identifier has to be a known language, as the result is dereferenced unchecked. The tag
  // "pt-BR" becomes "pt_BR.UTF-8".
  std::string tag(setup::KnownLanguage(identifier)->Tag);
  std::replace(tag.begin(), tag.end(), '-', '_');
  return tag + ".UTF-8";
}

bool IsWizard(HWND window) { return test_support::ControlOf(window, id::NextButton) != nullptr; }

// A program started by wine from a Unix shell under a locale; its windows are found by kind.
class LocaleStart {
 public:
  // Quoting keeps a program path with spaces one word for the shell.
  LocaleStart(const std::string& locale, const std::string& program, const std::string& work)
      : script_("LC_ALL=" + locale + " wine " + test_support::ShellQuoted(program) + " >/dev/null 2>&1", work) {}
  ~LocaleStart() {
    // A failed ASSERT can leave a walk while its wizard is still open. The process is then found
    // through the window and ended, and the script gets up to ten seconds to follow, so that the
    // program is gone before the test's scratch folder is.
    if (!script_.Wait(0) && wizard_) {
      const DWORD process = test_support::ProcessOf(wizard_);
      if (HANDLE handle = OpenProcess(PROCESS_TERMINATE, FALSE, process)) {
        TerminateProcess(handle, 255);
        CloseHandle(handle);
      }
      script_.Wait(10000);
    }
  }
  LocaleStart(const LocaleStart&) = delete;
  LocaleStart& operator=(const LocaleStart&) = delete;

  // A wizard none of the earlier runs showed: an ended runtime may keep its window a moment.
  HWND Wizard() {
    // Shared by all LocaleStart objects of the test process, which is how a later start passes
    // over the windows of earlier ones. Call Wizard once per start: a second call would skip this
    // run's own window as well, and would set wizard_ to null if it found no other.
    static std::vector<HWND> shownBefore;
    test_support::WaitFor(
        [&] {
          wizard_ = test_support::FindTopLevelWindow(0, [](HWND window) {
            return IsWizard(window) && std::find(shownBefore.begin(), shownBefore.end(), window) == shownBefore.end();
          });
          return wizard_ != nullptr;
        },
        30000);
    if (wizard_) shownBefore.push_back(wizard_);
    return wizard_;
  }
  std::optional<int> WaitForExit() { return script_.Wait(30000); }

 private:
  test_support::UnixScript script_;
  HWND wizard_ = nullptr;
};

// Carries one language through both walks. Misfits are gathered in `failures` and not asserted
// page by page, so one run reports them all.
struct LanguageRun {
  setup::builder::LanguageDefinition language;
  unsigned codePage;
  std::string locale;
  std::vector<std::string> failures;

  // Text numbers start at 1 and the vector at 0: number 1 reads texts[0]. The bytes are in the
  // language's own code page.
  std::wstring Text(int number) const { return text_fit::Wide(language.texts[number - 1], codePage); }

  // The language name goes through UTF-16 to UTF-8 to match the encoding of the misfit's strings.
  // A line reads like: German, ready, NextButton "Install": needs 80 px wide inside the button's
  // edge, has 67: 13 px missing.
  void Record(const std::string& page, const std::vector<text_fit::Misfit>& misfits) {
    for (const text_fit::Misfit& misfit : misfits)
      failures.push_back(text_fit::Utf8(text_fit::Wide(language.name, codePage)) + ", " + page + ", " + misfit.control +
                         ": " + misfit.how);
  }
  // Measured, and photographed for a person to look at: screenshots/text-fit <tag> <page>.png.
  void Measure(HWND wizard, const std::string& page) {
    test_support::WaitForPainted(wizard);
    Record(page, text_fit::MisfitsIn(wizard));
    std::string tag(setup::KnownLanguage(language.identifier)->Tag);
    // The picture is saved whether or not the page had misfits.
    test_support::SaveScreenshot(wizard, "text-fit " + tag + " " + page);
  }
  // Recognizes a page by the caption of its Next button, for pages the walks do not tell by their
  // panel. The buffer holds 63 characters and a terminator, so a longer caption would be cut and
  // never match.
  bool NextReads(HWND wizard, int number) const {
    wchar_t caption[64] = {};
    GetWindowTextW(test_support::ControlOf(wizard, id::NextButton), caption, 64);
    return Text(number) == caption;
  }
};

setup::builder::PackageProject EveryPageProject(const setup::builder::LanguageDefinition& language) {
  setup::builder::PackageProject project = test_support::FlowProject(
      {setting::ShowWelcomePage, setting::ShowLicensePage, setting::ShowInfoPage, setting::ShowFolderPage,
       setting::CreateProgramGroup, setting::ShowGroupPage, setting::OfferShortcutOptions, setting::ShowShortcutPage,
       setting::OfferDesktopShortcut, setting::OfferStartMenuShortcut, setting::OfferQuickLaunchShortcut,
       setting::ShowReadyPage, setting::ShowFinishPage, setting::OfferRunProgram, setting::OfferFinishDocument,
       setting::ShowBannerImage, setting::ShowSideImage, setting::OfferAfterUninstallPage, setting::CreateUninstaller});
  project.Set(setting::DefaultGroupName, "Text Fit Test");
  project.Set(setting::BrandText, "Text Fit Test 1.0");
  project.Set(setting::UninstallTitle, "Remove Text Fit Test");
  project.Set(setting::BannerColor, "16777215");
  // The package holds the tested language alone.
  project.languages = {language};
  return project;
}

// The pages of a setup with every page, in their order, then its removal.
void WalkSetupAndRemoval(LanguageRun& run, const std::string& work) {
  // A failed ASSERT ends this function but not the test: the body goes on to WalkRestartOffer and
  // then reports the misfits recorded so far.
  setup::builder::PackageProject project = EveryPageProject(run.language);
  const std::string app = work + "app";
  project.Set(setting::DefaultInstallDir, app);
  // With a front the package is a setup file that starts by itself, and its launcher assembles the
  // Uninstall.exe that the removal below runs.
  project.front = test_support::SetupFront();
  const std::string setupFile = work + "setup.exe";
  setup::builder::BuildPackageFile(project, setupFile);
  {
    LocaleStart setup(run.locale, setupFile, work);
    HWND wizard = setup.Wizard();
    ASSERT_NE(wizard, nullptr);
    struct Page {
      int panel;
      const char* name;
    };
    // The order has to be the wizard's own, because each click on Next must lead to the panel the
    // loop waits for next.
    const Page pages[] = {{id::WelcomePanel, "welcome"},     {id::LicensePanel, "license"},
                          {id::InfoPanel, "information"},    {id::FolderPanel, "folder"},
                          {id::GroupPanel, "program group"}, {id::ShortcutPanel, "shortcuts"},
                          {id::ReadyPanel, "ready"}};
    for (const Page& page : pages) {
      // Waiting for the panel first keeps the previous page from being measured under this page's
      // name.
      ASSERT_TRUE(test_support::WaitForPanel(wizard, page.panel)) << page.name;
      run.Measure(wizard, page.name);
      Click(test_support::ControlOf(wizard, id::NextButton));
    }
    // The finish page shares its panel with the welcome page, so the caption of Next tells it. The
    // installation runs between the click on the ready page and this point, hence the long limit.
    ASSERT_TRUE(WaitFor([&] { return run.NextReads(wizard, text::FinishCaption); }, 30000)) << "the finish page";
    run.Measure(wizard, "finish");
    Click(test_support::ControlOf(wizard, id::NextButton));
    // The setup has to end before its results are looked at and the removal is started.
    ASSERT_TRUE(setup.WaitForExit().has_value());
  }
  // The installing page passes too quickly to be photographed; its texts are measured in the
  // geometry of its labels.
  run.Record("installing", text_fit::MisfitsOfLabelText("InstallLabel", run.Text(text::InstallingIntro), 452, 57));
  // Each status text has to fit on one line of 452 px, the width used for the label above. A
  // status missing from this list is not measured.
  for (int status : {text::RegistryStatus, text::ShortcutsStatus, text::UninstallerStatus,
                     text::RemovingTempFilesStatus, text::ExtractionStatus, text::RunProgramsStatus, text::IniStatus})
    run.Record("installing", text_fit::MisfitsOfLineText("StatusLabel", run.Text(status), 452));

  // Checked first, because a missing program would otherwise show only after Wizard has waited out
  // its 30 seconds.
  ASSERT_TRUE(test_support::FileExists(app + "\\Uninstall.exe"));
  LocaleStart removal(run.locale, app + "\\Uninstall.exe", work);
  HWND wizard = removal.Wizard();
  ASSERT_NE(wizard, nullptr);
  ASSERT_TRUE(WaitFor([&] { return run.NextReads(wizard, text::UninstallCaption); }));
  run.Measure(wizard, "uninstall");
  Click(test_support::ControlOf(wizard, id::NextButton));
  ASSERT_TRUE(WaitFor([&] { return run.NextReads(wizard, text::FinishCaption); }, 30000)) << "the removal's end";
  run.Measure(wizard, "uninstall done");
  Click(test_support::ControlOf(wizard, id::NextButton));
  // Without this wait the destructor would find the removal still running and terminate it.
  removal.WaitForExit();
}

// The finish page that offers a restart, in a run of its own; "later" ends it without one.
void WalkRestartOffer(LanguageRun& run, const std::string& work) {
  setup::builder::PackageProject project =
      test_support::FlowProject({setting::ShowFinishPage, setting::OfferRestart, setting::ShowSideImage});
  project.Set(setting::DefaultInstallDir, work + "restart app");
  project.languages = {run.language};
  const std::string package = work + "restart.exe";
  project.front = test_support::SetupFront();
  setup::builder::BuildPackageFile(project, package);
  LocaleStart setup(run.locale, package, work);
  HWND wizard = setup.Wizard();
  ASSERT_NE(wizard, nullptr);
  // The button is looked up as soon as the wizard is found, so it has to exist while still hidden;
  // the wait below is for it to show.
  HWND later = test_support::ControlOf(wizard, id::RestartLaterButton);
  ASSERT_TRUE(WaitFor([&] { return test_support::OwnVisible(later); }, 30000));
  run.Measure(wizard, "finish with restart");
  // SendMessageW returns after the button has handled the click, so the choice is made before Next
  // is pressed.
  SendMessageW(later, BM_CLICK, 0, 0);
  Click(test_support::ControlOf(wizard, id::NextButton));
  setup.WaitForExit();
}

// The parameter is a language identifier from EveryDefaultLanguage.
class TextFit : public testing::TestWithParam<int32_t> {};

TEST_P(TextFit, EveryTextOfEveryPageFitsItsControl) {
  const auto language = setup::builder::DefaultLanguageFor(GetParam());
  ASSERT_TRUE(language.has_value());
  LanguageRun run{
      *language, static_cast<unsigned>(*setup::AnsiCodePageOfLanguage(GetParam())), UnixLocaleOf(GetParam()), {}};
  // Declared before the walks, so the folder outlives each program they start in it.
  test_support::ScratchFolder scratch("text fit");
  WalkSetupAndRemoval(run, scratch.Path());
  WalkRestartOffer(run, scratch.Path());
  // The single check on the misfits, after both walks, so the message lists those of the setup,
  // the removal and the restart page together.
  EXPECT_TRUE(run.failures.empty()) << test_support::Joined(run.failures);
}

// A product name of 70 characters, with and without spaces, in the welcome title and the
// brand text: the title wraps and ends in "..." where it is cut, the brand text ends in "..."
// before the bevel, and nothing reaches past the window.
TEST(TextFit, ALongProductNameWrapsOrEndsInAnEllipsisNeverPastTheWindow) {
  const std::string spaced = "Contoso Enterprise Resource Planning Suite with Advanced Analytics X26";
  const std::string unbroken = "ContosoEnterpriseResourcePlanningSuiteWithAdvancedAnalyticsEdition2026";
  // Guards the samples: an edited name of another length would no longer test the 70 characters
  // promised above.
  ASSERT_EQ(spaced.size(), 70u);
  ASSERT_EQ(unbroken.size(), 70u);
  for (const std::string& name : {spaced, unbroken}) {
    SCOPED_TRACE(name);
    setup::builder::PackageProject project = test_support::FlowProject({setting::ShowWelcomePage});
    setup::builder::LanguageDefinition english = setup::builder::EnglishLanguage();
    // Replaces one text of the English set, with the same shift from number to index as in
    // LanguageRun::Text.
    english.texts[text::WelcomeTitle - 1] = "Welcome to the " + name + " Setup Wizard";
    project.languages = {english};
    project.Set(setting::BrandText, name + " 1.0");
    test_support::WizardRun setup(std::move(project));
    test_support::Wizard w{test_support::WaitForWizard(setup.Pid())};
    ASSERT_NE(w.window, nullptr);
    ASSERT_TRUE(w.OnPanel(id::WelcomePanel));
    test_support::WaitForPainted(w.window);
    std::vector<std::string> failures;
    // A label with the end-ellipsis style is checked by MisfitsIn only against its parent's edge,
    // so the shortened title gets checks of its own below.
    for (const text_fit::Misfit& misfit : text_fit::MisfitsIn(w.window))
      failures.push_back(misfit.control + ": " + misfit.how);
    EXPECT_TRUE(failures.empty()) << test_support::Joined(failures);
    // Read from the control's own text, so the dots must be in the text itself and not just in the
    // way it is painted.
    const std::string title = test_support::TextOf(w.Control(id::WelcomeTitle));
    EXPECT_EQ(title.substr(title.size() - 3), "...") << title;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the title still begins as it should.
    EXPECT_EQ(title.rfind("Welcome to the ", 0), 0u) << title;
    RECT bevel{}, client{};
    GetWindowRect(w.Control(id::ButtonBevel), &bevel);
    // Brings the bevel from screen coordinates into the window's client area, where its right edge
    // can be compared with client.right.
    MapWindowPoints(HWND_DESKTOP, w.window, reinterpret_cast<POINT*>(&bevel), 2);
    GetClientRect(w.window, &client);
    // At least 40 px must remain, so a long brand text cannot squeeze the bevel away.
    EXPECT_GE(bevel.right - bevel.left, 40) << "the bevel stays";
    EXPECT_LE(bevel.right, client.right);
  }
}

// Called when the tests are registered, so a language added to the defaults gets a test without a
// change here.
std::vector<int32_t> EveryDefaultLanguage() {
  std::vector<int32_t> identifiers;
  for (const auto& language : setup::builder::DefaultLanguages()) identifiers.push_back(language.identifier);
  return identifiers;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, testing::ValuesIn(EveryDefaultLanguage()),
                         [](const testing::TestParamInfo<int32_t>& info) {
                           // Test names may hold only letters, digits and underscores, so "pt-BR"
                           // becomes "pt_BR". The names must also differ, which they do as long as
                           // no two default languages share a tag.
                           std::string name(setup::KnownLanguage(info.param)->Tag);
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
