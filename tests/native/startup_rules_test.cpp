// The start-up's rules that need no window: Windows version classes and the allowed mask,
// .NET version numbers, which window is asked to close, the language preselection, and the
// background labels' fonts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascii_case.h"
#include "package/setting_index.h"
#include "runtime/command_line.h"
#include "runtime/dotnet_version.h"
#include "runtime/window_to_close.h"
#include "runtime/windows_version_class.h"
#include "ui/background_labels.h"
#include "ui/language_choice.h"

namespace {

using namespace setup;

// The rows sit on either side of each boundary and give family, major and minor. Outside the NT
// family minor 9 is still class 1 while 10 is class 2, and 89 is class 2 while 90 is class 3, so
// minors must compare as whole numbers; read as decimals, 4.10 would fall below 4.9. In the NT
// family everything tested below 5.0 is class 4, and 5.1 and 5.2 share class 6.
TEST(WindowsVersionClass, EachBoundaryFallsIntoItsClass) {
  struct Case {
    PlatformVersion version;
    int versionClass;
  };
  const Case cases[] = {
      {{false, 3, 95}, 0}, {{false, 4, 0}, 1}, {{false, 4, 9}, 1}, {{false, 4, 10}, 2}, {{false, 4, 89}, 2},
      {{false, 4, 90}, 3}, {{false, 5, 0}, 3}, {{true, 3, 51}, 4}, {{true, 4, 0}, 4},   {{true, 5, 0}, 5},
      {{true, 5, 1}, 6},   {{true, 5, 2}, 6},  {{true, 6, 0}, 7},  {{true, 10, 0}, 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WindowsVersionClass(c.version), c.versionClass)
        << c.version.NtFamily << " " << c.version.Major << "." << c.version.Minor;
}

// Class c is allowed by bit c of the mask: 128 is 1 << 7 and admits class 7 alone, 0x20 is 1 << 5
// and admits class 5. 0x100 is bit 8, which belongs to no class, so it must not wrap round to
// class 0.
TEST(WindowsVersionClass, OnlyTheClassBitOfTheLowByteAllows) {
  EXPECT_TRUE(WindowsVersionAllowed(128, 7));
  for (int c = 0; c < 7; ++c) EXPECT_FALSE(WindowsVersionAllowed(128, c)) << c;
  for (int c = 0; c < 8; ++c) {
    EXPECT_FALSE(WindowsVersionAllowed(0, c)) << "0 refuses every Windows";
    EXPECT_TRUE(WindowsVersionAllowed(255, c));
  }
  EXPECT_TRUE(WindowsVersionAllowed(0x20, 5));
  EXPECT_FALSE(WindowsVersionAllowed(0x100, 0)) << "bits above the low byte name no class";
}

// Reading takes the longest leading number and drops the rest: "2.0.50727" stops at its second
// point and "2x.0" at the x. An exponent of either letter case counts, so "25E-1" is 2.5. Text
// with no leading number, the empty string included, gives 0.0 rather than an error.
TEST(DotNetVersion, DecimalNumbersReadAsThePolicyKeysWriteThem) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"2.0.50727", 2.0}, {"4.0", 4.0},   {"1.1", 1.1},  {"2", 2.0}, {"-1.5", -1.5}, {"3.5.1", 3.5},
      {"1.5e2", 150.0},   {"25E-1", 2.5}, {"2x.0", 2.0}, {"", 0.0},  {"abc", 0.0},   {"4.5.2", 4.5},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseDecimalNumber(c.text), c.value) << c.text;
  // The package's number and a key name read the same way compare equal.
  EXPECT_EQ(ParseDecimalNumber("1.1"), ParseDecimalNumber("1.1.4322"));
}

// As with %g, at most six significant digits remain and trailing zeros go: 1.23456789 rounds to
// 1.23457, 123456.7 loses its fraction, and 4.0 becomes "4" without a point.
TEST(DotNetVersion, VersionTextIsWhatPercentGWritesForAVersion) {
  const std::pair<double, const char*> cases[] = {
      {4.0, "4"},   {3.5, "3.5"},         {1.1, "1.1"},   {0.0, "0"}, {2.05, "2.05"}, {1.23456789, "1.23457"},
      {0.5, "0.5"}, {123456.7, "123457"}, {-1.5, "-1.5"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(VersionText(value), text) << value;
}

TEST(DotNetVersion, TheHighestVersionNamedByAPolicySubkeyCounts) {
  // The V may be in either case, and the version is the number read after it, not a comparison of
  // the names as text.
  EXPECT_DOUBLE_EQ(HighestPolicyVersion({"v1.1", "V2.0", "v4.0"}), 4.0);
  EXPECT_DOUBLE_EQ(HighestPolicyVersion({"v2.0.50727", "Standards", "v9", "x9.0", "9.0", ""}), 2.0)
      << "a name that does not begin with V or holds no \".\" is ignored";
  EXPECT_DOUBLE_EQ(HighestPolicyVersion({}), 0.0);

  // The last argument tells whether a higher version also satisfies the requirement. Only the
  // highest version enters the comparison, so without that permission an installed 2.0 is hidden
  // by 4.0.
  const double installed = HighestPolicyVersion({"v1.1", "v2.0", "v4.0"});
  EXPECT_TRUE(DotNetRequirementMet(installed, 2.0, true));
  EXPECT_FALSE(DotNetRequirementMet(installed, 2.0, false)) << "exactly 2.0, but 4.0 is the highest";
  EXPECT_TRUE(DotNetRequirementMet(installed, 4.0, false));
  EXPECT_FALSE(DotNetRequirementMet(installed, 4.5, true));
  EXPECT_FALSE(DotNetRequirementMet(0, 0.5, true)) << "no framework: any requirement above 0 fails";
}

// Window 4 also holds the title and comes after window 3, but the builder's own name in its
// caption rules it out, so 3 is the last match left. That name is recognised in any case too. A
// result of 0 means that no window was chosen.
TEST(WindowToClose, ByPartTheLastCaptionHoldingTheTitleInAnyCaseButNeverTheBuilders) {
  const std::vector<WindowCandidate> windows = {
      {1, "Notes - Editor"}, {2, ""}, {3, "my editor"}, {4, "Editor of Quenfold"}, {5, "Calculator"}};
  const CloseTarget byPart{"EDITOR", true};
  EXPECT_EQ(ChooseWindowToClose(windows, byPart, AsciiUpperCase), 3u) << "the last match, in another case";
  EXPECT_EQ(ChooseWindowToClose({{1, "Editor"}, {2, "QuenFold editor"}}, byPart, AsciiUpperCase), 1u);
  EXPECT_EQ(ChooseWindowToClose({{2, "QUENFOLD EDITOR"}}, byPart, AsciiUpperCase), 0u);
  EXPECT_EQ(ChooseWindowToClose(windows, {"", true}, AsciiUpperCase), 0u) << "an empty title never matches";
  EXPECT_EQ(ChooseWindowToClose(windows, {"Writer", true}, AsciiUpperCase), 0u);
}

// Here the first match wins, unlike the search by part: windows 2 and 3 both equal the title apart
// from case, and 2 is returned. Window 1 merely begins with the title and is passed over.
TEST(WindowToClose, ExactlyTheFirstWholeCaptionInAnyCase) {
  const std::vector<WindowCandidate> windows = {{1, "Calculator Plus"}, {2, "calculator"}, {3, "Calculator"}};
  EXPECT_EQ(ChooseWindowToClose(windows, {"Calculator", false}, AsciiUpperCase), 2u);
  EXPECT_EQ(ChooseWindowToClose(windows, {"Calc", false}, AsciiUpperCase), 0u) << "a part is not the caption";
  EXPECT_EQ(ChooseWindowToClose({{1, ""}, {2, "x"}}, {"", false}, AsciiUpperCase), 0u)
      << "an empty title closes no untitled window";
}

// Flattens the pairs into the layout the language functions read: name, identifier, name,
// identifier. Language i therefore has its name at 2 * i and its identifier at 2 * i + 1.
std::vector<std::string> Languages(std::initializer_list<std::pair<const char*, const char*>> languages) {
  std::vector<std::string> list;
  for (const auto& [name, identifier] : languages) {
    list.push_back(name);
    list.push_back(identifier);
  }
  return list;
}

// The result is the position of a language, not of a string in the flat list. When two languages
// carry the user's identifier the later one wins, hence 2 for the second 1031. A lower-case
// "english" with identifier 2057 does not count as the English fallback, so that row ends at 0. An
// empty list gives 0 as well, so a caller can't tell it from a first language.
TEST(LanguagePreselection, UserLanguageThenEnglishThenTheFirst) {
  struct Case {
    std::vector<std::string> list;
    uint16_t user;
    int preselected;
  };
  const Case cases[] = {
      {Languages({{"English", "1033"}, {"Deutsch", "1031"}}), 1031, 1},
      {Languages({{"Deutsch", "1031"}, {"English", "1033"}}), 1036, 1},
      {Languages({{"French", "1036"}, {"english", "2057"}}), 1031, 0},
      {Languages({{"Deutsch", "1031"}, {"English", "1033"}, {"Schweiz", "1031"}}), 1031, 2},
      {Languages({{"Deutsch", "1031"}, {"Other", "German"}}), 1036, 0},  // a word is no identifier
      {Languages({{"A", "1"}, {"B", "66567"}}), 1031, 0},                // 1031 + 65536 is another number
      {{}, 1033, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::PreselectedLanguage(c.list, c.user), c.preselected);
}

TEST(LanguagePreselection, AtMost255LanguagesAreOffered) {
  std::vector<std::string> list;
  for (int i = 0; i < 300; ++i) {
    list.push_back("L" + std::to_string(i));
    // Only language 290 carries the user's identifier, so a search that went past the limit would
    // return 290 instead of 0.
    list.push_back(i == 290 ? "1031" : "1");
  }
  EXPECT_EQ(ui::OfferedLanguageNames(list).size(), 255u);
  EXPECT_EQ(ui::OfferedLanguageNames(list).back(), "L254");
  EXPECT_EQ(ui::PreselectedLanguage(list, 1031), 0) << "a language past the 255th cannot be chosen";
}

// The values just outside the range must not be cut down to a byte: 256 would become 0 and -1
// would become 255, both of which are accepted character sets.
TEST(BackgroundLabels, CharacterSetsOutside0To255TakeTheDefault) {
  for (int32_t value : {0, 1, 161, 255}) EXPECT_EQ(ui::CharsetOf(value), value);
  for (int32_t value : {256, 1000, -1}) EXPECT_EQ(ui::CharsetOf(value), ui::kDefaultCharset) << value;
}

TEST(BackgroundLabels, FontsComeFromTheirOwnSettingsWithStyleBits) {
  SetupSettings settings;
  for (int i = 0; i < setting::Count; ++i) settings.Set(i, "0");
  settings.Set(setting::TitleFontName, "Georgia");
  settings.Set(setting::TitleFontHeight, "-40");
  settings.Set(setting::TitleFontColor, "255");
  settings.Set(setting::TitleFontCharset, "300");
  // Style is a set of bits: 1 bold, 2 italic, 4 underline, 8 strike-out. The title's 5 is 1 + 4
  // and the footer's 10 is 2 + 8, so the two labels share no style and a mix-up between their
  // settings would show.
  settings.Set(setting::TitleFontStyle, "5");
  settings.Set(setting::FooterFontName, "Tahoma");
  settings.Set(setting::FooterFontHeight, "-12");
  settings.Set(setting::FooterFontCharset, "238");
  settings.Set(setting::FooterFontStyle, "10");
  const ui::LabelFont title = ui::TitleLabelFont(settings), footer = ui::FooterLabelFont(settings);
  EXPECT_EQ(title.Face, "Georgia");
  EXPECT_EQ(title.Height, -40);
  EXPECT_EQ(title.Color, 255u);
  EXPECT_EQ(title.Charset, ui::kDefaultCharset);
  EXPECT_TRUE(title.Bold && title.Underline && !title.Italic && !title.StrikeOut);
  EXPECT_EQ(footer.Face, "Tahoma");
  EXPECT_EQ(footer.Height, -12);
  EXPECT_EQ(footer.Charset, 238);
  EXPECT_TRUE(!footer.Bold && footer.Italic && !footer.Underline && footer.StrikeOut);
}

}  // namespace
