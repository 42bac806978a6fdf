// A Russian and a Japanese package on a Windows of that language's ANSI code page: the pages
// show the builder's texts as the translator wrote them (read back from the controls as wide
// strings, so nothing depends on the test's own code page), and files and folders named in
// that language's characters install under those names.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "ansi_text.h"
#include "base/exit_code.h"
#include "default_languages.h"
#include "default_text_tables.h"
#include "locale_run.h"
#include "package/setting_index.h"
#include "package/text_index.h"
#include "pages_wine.h"
#include "scratch_folder.h"
#include "text_fit.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
namespace setting = setup::setting;
namespace text = setup::text;
using test_support::WaitFor;

// One language to test: the locale the setup runs under, the identifier that selects the builder's
// language, the code page its file names are stored in, and the function that returns the
// translator's table.
struct CodePageCase {
  const char* locale;
  int32_t identifier;
  int codePage;
  std::span<const setup::builder::DefaultText> (*texts)();
  std::vector<const char*> files;  // UTF-8, below the installation folder
};

// GoogleTest finds this overload by argument lookup and names the case by its locale in failure
// messages, instead of dumping the bytes of the struct.
void PrintTo(const CodePageCase& c, std::ostream* out) { *out << c.locale; }

std::wstring FromUtf8(const std::string& utf8) { return text_fit::Wide(utf8, CP_UTF8); }

// Looks the text up in the UTF-8 table itself, so the expected string never passes through the
// ANSI code page under test. A number that the table lacks gives an empty string.
std::wstring TranslatorsText(const CodePageCase& c, int number) {
  for (const auto& entry : c.texts())
    if (entry.number == number) return FromUtf8(entry.utf8);
  return {};
}

// Holds up to 1023 characters and the terminator; a longer text would be cut there.
std::wstring WideText(HWND control) {
  wchar_t text[1024] = {};
  GetWindowTextW(control, text, 1024);
  return text;
}

// Tells the wizard from the run's other windows by its Next button, because its caption depends on
// the language.
bool IsWizard(HWND window) { return test_support::ControlOf(window, id::NextButton) != nullptr; }

class CodePages : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePages, PagesShowTheLanguageAndItsFileNamesInstall) {
  const CodePageCase& c = GetParam();
  setup::builder::PackageProject project =
      test_support::FlowProject({setting::ShowWelcomePage, setting::ShowFolderPage, setting::ShowFinishPage});
  // The package carries this language alone, so every page must use it. The dereference relies on
  // the builder having a default language for the identifier.
  project.languages = {*setup::builder::DefaultLanguageFor(c.identifier)};
  const std::vector<uint8_t> content = {'o', 'k'};
  for (const char* name : c.files) {
    setup::builder::FileDefinition file;
    file.bytes = content;
    // Destinations are stored as bytes of the language's code page, not as UTF-8: the letter
    // U+0420 is two bytes in the source name and the single byte D0 in code page 1251. Every
    // character of a listed name must exist in that code page, or there is no text to dereference.
    file.destination = "@$&%04\\" + *setup::builder::Utf8ToCodePage(name, c.codePage).text;
    file.fileTime = test_support::kFileTime;
    project.files.push_back(file);
  }
  test_support::ScratchFolder scratch;
  const std::string log = scratch.Path() + "run.log";
  locale_e2e::LocaleRun run(c.locale, project, test_support::ShellQuoted("/LOG=" + log));
  HWND wizard = run.WaitForWindow(IsWizard);
  ASSERT_NE(wizard, nullptr);
  ASSERT_TRUE(test_support::WaitForPanel(wizard, id::WelcomePanel));
  const auto control = [&](int controlId) { return test_support::ControlOf(wizard, controlId); };
  EXPECT_EQ(WideText(control(id::WelcomeTitle)), TranslatorsText(c, text::WelcomeTitle));
  EXPECT_EQ(WideText(control(id::NextButton)), TranslatorsText(c, text::NextCaption));
  EXPECT_EQ(WideText(control(id::CancelButton)), TranslatorsText(c, text::CancelCaption));
  std::wstring body = TranslatorsText(c, text::WelcomeBody);
  EXPECT_EQ(WideText(control(id::WelcomeText)), body);
  test_support::Click(control(id::NextButton));
  ASSERT_TRUE(test_support::WaitForPanel(wizard, id::FolderPanel));
  EXPECT_EQ(WideText(control(id::FolderFrame)), TranslatorsText(c, text::FolderFrameCaption));
  EXPECT_EQ(WideText(control(id::BrowseButton)), TranslatorsText(c, text::BrowseCaption));
  EXPECT_EQ(WideText(control(id::BannerTitle)), TranslatorsText(c, text::FolderBannerTitle));
  test_support::Click(control(id::NextButton));
  // The button changes from Next to the finish caption once the files are installed, so its text
  // serves as the signal; on a timeout the run log is printed.
  ASSERT_TRUE(
      WaitFor([&] { return WideText(control(id::NextButton)) == TranslatorsText(c, text::FinishCaption); }, 30000))
      << test_support::Joined(test_support::ReadLines(log));
  // The finish page shows its title in the same control as the welcome page, hence the welcome
  // identifier with the finish text.
  EXPECT_EQ(WideText(control(id::WelcomeTitle)), TranslatorsText(c, text::FinishTitle));
  test_support::Click(control(id::NextButton));
  EXPECT_EQ(run.WaitForExit(), static_cast<int>(setup::ExitCode::Finished));

  const std::wstring app = FromUtf8(run.AppFolder());
  for (const char* name : c.files) {
    std::wstring path = app + L"\\" + FromUtf8(name);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    // Looked up by its wide name, so a file whose bytes were decoded with the wrong code page sits
    // under another name and is not found.
    EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES) << name;
  }
}

// GoogleTest allows only letters, digits and underscores in these names, so "ru_RU.UTF-8" with its
// dot and hyphen is shortened to "ru", and the Japanese locale to "ja".
INSTANTIATE_TEST_SUITE_P(
    Languages, CodePages,
    testing::Values(CodePageCase{"ru_RU.UTF-8",
                                 1049,
                                 1251,
                                 setup::builder::RussianTexts,
                                 {"\u0420\u0443\u043a\u043e\u0432\u043e\u0434\u0441\u0442\u0432\u043e.txt",
                                  "\u0414\u0430\u043d\u043d\u044b\u0435\\\u0451\u0436 \u042f.dat"}},
                    // "表" and "ソ" end in the byte of a backslash in Shift JIS: a path split byte by byte
                    // would cut them in two.
                    CodePageCase{"ja_JP.UTF-8",
                                 1041,
                                 932,
                                 setup::builder::JapaneseTexts,
                                 {"\u8aac\u660e\u66f8.txt", "\u8868\u793a\\\u30bd\u30d5\u30c8.dat"}}),
    [](const testing::TestParamInfo<CodePageCase>& info) { return std::string(info.param.locale).substr(0, 2); });

}  // namespace
