// The runtime's command line: the option table with its matching rules, the "/P=" folder
// normalisation and the "/L=" language matching.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "base/ascii_case.h"
#include "package/setting_index.h"
#include "runtime/command_line.h"

namespace {

using setup::CommandLine;
using setup::ParseCommandLine;

// Puts the program name and the package in front, so that the first of `options` lands at index 2,
// where options begin.
CommandLine Parse(std::vector<std::string> options, std::string packageFile = "C:\\setup.exe") {
  options.insert(options.begin(), {"setuprt.exe", packageFile});
  return ParseCommandLine(options);
}

TEST(CommandLine, ArgumentOneIsThePackageOrTheExactWordTest) {
  EXPECT_EQ(ParseCommandLine({"setuprt.exe"}).PackageFile, "");
  EXPECT_FALSE(ParseCommandLine({"setuprt.exe"}).TestStart);
  EXPECT_TRUE(ParseCommandLine({"setuprt.exe", "test"}).TestStart);
  // Another letter case, a trailing space or a leading folder turns the word into an ordinary
  // package name, kept exactly as given.
  for (const char* notTest : {"TEST", "Test", "test ", "C:\\test"}) {
    const CommandLine line = ParseCommandLine({"setuprt.exe", notTest});
    EXPECT_FALSE(line.TestStart) << notTest;
    EXPECT_EQ(line.PackageFile, notTest);
  }
}

TEST(CommandLine, FlagsMatchTheWholeArgumentInAnyCase) {
  const CommandLine line = Parse({"/s", "/Nc", "/nR"});
  EXPECT_TRUE(line.Silent);
  EXPECT_TRUE(line.NoCancel);
  EXPECT_TRUE(line.NoSideImage);
  // Near misses of every kind: a longer word, an added value, a missing slash, a dash in its
  // place, and "/N", which begins both "/NC" and "/NR". None may set a flag.
  const CommandLine partial = Parse({"/SILENT", "/S=1", "/NCX", "S", "-S", "/N"});
  EXPECT_FALSE(partial.Silent);
  EXPECT_FALSE(partial.NoCancel);
  EXPECT_FALSE(partial.NoSideImage);
}

TEST(CommandLine, SilentWithProgressAndHelp) {
  struct Case {
    std::vector<std::string> options;
    bool silent, progress, help;
  };
  const Case cases[] = {
      {{"/sp"}, true, true, false},
      {{"/SP", "/S"}, true, false, false},
      {{"/S", "/SP"}, true, true, false},
      {{"/SPX"}, false, false, false},
      {{"/?"}, false, false, true},
      {{"/help"}, false, false, true},
      {{"/HELPME", "?"}, false, false, false},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parse(c.options);
    EXPECT_EQ(line.Silent, c.silent) << c.options[0];
    EXPECT_EQ(line.Progress, c.progress) << c.options[0];
    EXPECT_EQ(line.Help, c.help) << c.options[0];
  }
}

TEST(CommandLine, OptionsAreTakenFromArgumentTwoOn) {
  EXPECT_FALSE(ParseCommandLine({"/S", "/S"}).Silent);  // argument 0 and 1 are never options
  const CommandLine line = ParseCommandLine({"setuprt.exe", "/S"});
  // The text looks like an option, but its position makes it the package name.
  EXPECT_EQ(line.PackageFile, "/S");
  EXPECT_FALSE(line.Silent);
}

TEST(CommandLine, ValuesKeepTheirLetterCaseAndTheLaterArgumentWins) {
  const CommandLine line =
      Parse({"/p=D:\\First", "/G=Old", "/P=D:\\Mixed Case\\App", "/g=New Group", "/L=deu", "/l=Fra"});
  EXPECT_EQ(line.InstallDir, "D:\\Mixed Case\\App");
  EXPECT_EQ(line.GroupName, "New Group");
  EXPECT_EQ(line.LanguageName, "Fra");
}

TEST(CommandLine, ValueOptionsMatchTheirFirstThreeCharacters) {
  // The value is everything after the third character, so a second equals sign belongs to it:
  // "/G=x=y" gives "x=y". "/P=" counts as given with an empty value, which differs from an absent
  // option.
  const CommandLine line = Parse({"/P=", "/G=x=y"});
  EXPECT_EQ(line.InstallDir, "");
  EXPECT_EQ(line.GroupName, "x=y");
  // "/P" is too short, "/G:" has the wrong third character, and "/PX=" has its equals sign one
  // place too late.
  EXPECT_FALSE(Parse({"/P", "/G:", "/PX=C:\\"}).InstallDir.has_value());
  EXPECT_FALSE(Parse({"/P"}).GroupName.has_value());
  // An empty "/L=" after a real one takes the request away again.
  EXPECT_EQ(Parse({"/L=Deutsch", "/L="}).LanguageName, "");
}

TEST(CommandLine, LogOptionTakesAPathOrStandsAlone) {
  struct Case {
    std::vector<std::string> options;
    std::string packageFile;
    std::optional<std::string> path;
  };
  const std::string temp = "C:\\Temp\\";
  // The default name is the package's file name with its last extension replaced: "setup.v2.exe"
  // becomes "setup.v2.log". A drive colon ends the folder part just as a backslash does, and an
  // empty package name falls back to "setup.log".
  const Case cases[] = {
      {{}, "C:\\setup.exe", std::nullopt},
      {{"/LOG=D:\\Logs\\My Run.txt"}, "C:\\setup.exe", "D:\\Logs\\My Run.txt"},
      {{"/log=relative.log"}, "C:\\setup.exe", "relative.log"},
      {{"/Log"}, "C:\\Media\\Product Setup.exe", temp + "Product Setup.log"},
      {{"/LOG"}, "D:Uninstall.exe", temp + "Uninstall.log"},
      {{"/LOG"}, "setup.v2.exe", temp + "setup.v2.log"},
      {{"/LOG"}, "C:\\noextension", temp + "noextension.log"},
      {{"/LOG"}, "", temp + "setup.log"},
      {{"/LOG="}, "C:\\setup.exe", temp + "setup.log"},
      // The later argument wins; near misses are other options or none.
      {{"/LOG=first.log", "/LOG"}, "C:\\setup.exe", temp + "setup.log"},
      {{"/LOG", "/LOG=second.log"}, "C:\\setup.exe", "second.log"},
      {{"/LOGS", "/LO", "LOG", "/LOG:x"}, "C:\\setup.exe", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.options) + " " + c.packageFile);
    // No value means that no log was asked for. An empty path is a different answer, tested below:
    // a log was asked for, but there is no folder for it.
    EXPECT_EQ(setup::RunLogPath(Parse(c.options, c.packageFile), temp), c.path);
  }
  // Without a temporary folder the runtime can reach there is no default file.
  EXPECT_EQ(setup::RunLogPath(Parse({"/LOG"}, "C:\\setup.exe"), ""), "");
  // "/LOG=" begins with "/L" but is no language request.
  EXPECT_EQ(Parse({"/LOG=x"}).LanguageName, "");
}

TEST(CommandLine, ApplyingChangesOnlyWhatWasGiven) {
  setup::RunState run;
  setup::SetupSettings settings;
  settings.Set(setup::setting::ShowSideImage, "1");
  settings.Set(setup::setting::DefaultInstallDir, "C:\\Default");
  settings.Set(setup::setting::DefaultGroupName, "Group");
  // An empty command line must leave every setting as the package had it.
  setup::ApplyCommandLine(Parse({}), run, settings, {});
  EXPECT_FALSE(run.SilentMode);
  EXPECT_EQ(settings.Text(setup::setting::ShowSideImage), "1");
  EXPECT_EQ(settings.Text(setup::setting::DefaultInstallDir), "C:\\Default");
  EXPECT_EQ(settings.Text(setup::setting::DefaultGroupName), "Group");

  // Silent mode that the package asks for is not taken back by a missing "/S".
  run.SilentMode = true;
  setup::ApplyCommandLine(Parse({"/NC", "/NR", "/P=relative\\dir", "/G=Mine", "/L=eng"}), run, settings, {});
  EXPECT_TRUE(run.SilentMode);
  EXPECT_TRUE(run.NoCancel);
  // "/NR" has no flag of its own in the run state. It acts by overwriting the package's setting
  // with "0".
  EXPECT_EQ(settings.Text(setup::setting::ShowSideImage), "0");
  EXPECT_EQ(settings.Text(setup::setting::DefaultInstallDir), "relative\\dir");
  EXPECT_EQ(settings.Text(setup::setting::DefaultGroupName), "Mine");
  // Only the requested name is stored here. MatchLanguageOption turns it into an index.
  EXPECT_EQ(run.SelectedLanguageName, "eng");
}

TEST(InstallDirNormalisation, ReplacesEachComponentAfterTheDriveWithItsDisplayName) {
  const std::map<std::string, std::string> shell = {
      {"C:\\PROGRA~1", "Program Files"},
      {"C:\\Program Files\\my app", "My App"},
  };
  std::vector<std::string> asked;
  const setup::DisplayNameFn displayName = [&](const std::string& path) -> std::optional<std::string> {
    asked.push_back(path);
    const auto found = shell.find(path);
    return found == shell.end() ? std::nullopt : std::optional<std::string>(found->second);
  };
  EXPECT_EQ(setup::NormaliseInstallDir("C:\\PROGRA~1\\my app\\new\\", displayName), "C:\\Program Files\\My App\\new\\");
  // Each component is looked up under the already normalised path in front of it.
  EXPECT_EQ(asked,
            (std::vector<std::string>{"C:\\PROGRA~1", "C:\\Program Files\\my app", "C:\\Program Files\\My App\\new"}));
}

TEST(InstallDirNormalisation, LeavesPathsWithoutADriveAndUnknownComponentsAlone) {
  // This one would rename any component, so a path that comes back unchanged was not split into
  // components at all. "1:" shows that the drive must be a letter.
  const setup::DisplayNameFn everything = [](const std::string&) { return std::optional<std::string>("X"); };
  const setup::DisplayNameFn nothing = [](const std::string&) { return std::optional<std::string>(); };
  for (const char* kept : {"relative\\dir", "\\\\server\\share\\dir", "\\rooted", "C:drive-relative", "", "1:\\x"}) {
    EXPECT_EQ(setup::NormaliseInstallDir(kept, everything), kept);
  }
  // With no names to apply, the path is taken apart and put together again, and the doubled and
  // trailing backslashes must survive that.
  EXPECT_EQ(setup::NormaliseInstallDir("d:\\a\\\\b\\", nothing), "d:\\a\\\\b\\");
  EXPECT_EQ(setup::NormaliseInstallDir("C:", everything), "C:");
  // The empty part between the two backslashes is no component. Were it looked up, an extra X
  // would appear between them.
  EXPECT_EQ(setup::NormaliseInstallDir("C:\\a\\\\b", everything), "C:\\X\\\\X");
}

// Index 0 is the result both for a match with the first language and for no match. The name tells
// them apart, since it is emptied when nothing matched.
struct LanguageCase {
  const char* value;
  uint8_t index;
  const char* name;  // what SelectedLanguageName holds afterwards
};

TEST(LanguageOption, TheLastLanguageWhoseNameContainsTheValueWins) {
  const std::vector<std::string> languages = {"English", "1033", "Deutsch (Schweiz)", "2055", "Deutsch", "1031"};
  const LanguageCase cases[] = {
      {"eng", 0, "eng"},  // any letter case, anywhere in the name
      {"SCHWEIZ", 1, "SCHWEIZ"},
      {"deutsch", 2, "deutsch"},  // in two names: the later one
      {"French", 0, ""},          // no match: as if no "/L=" had been given
      {"", 0, ""},                // nothing asked for
  };
  for (const LanguageCase& c : cases) {
    setup::RunState run;
    run.SelectedLanguageName = c.value;
    setup::MatchLanguageOption(run, languages, setup::AsciiUpperCase, nullptr);
    EXPECT_EQ(run.SelectedLanguageIndex, c.index) << c.value;
    EXPECT_EQ(run.SelectedLanguageName, c.name) << c.value;
  }
}

// A vendor's customers type the language as they know it: in English, in their own language,
// by code or by number.
TEST(LanguageOption, MatchesTheEnglishNameTheNativeNameTheIsoCodeAndTheIdentifier) {
  const std::vector<std::string> languages = {"English",
                                              "1033",
                                              "Deutsch",
                                              "1031",
                                              "Fran\xE7"
                                              "ais",
                                              "1036",
                                              "Portugu\xEAs (Brasil)",
                                              "1046",
                                              "Deutsch (Schweiz)",
                                              "2055"};
  const setup::LanguageNamesFn names = [](int32_t identifier) -> setup::LanguageNames {
    switch (identifier) {
      case 1033:
        return {"English", "en", "en-US"};
      case 1031:
        return {"German", "de", "de-DE"};
      case 1036:
        return {"French", "fr", "fr-FR"};
      case 1046:
        return {"Portuguese (Brazil)", "pt", "pt-BR"};
      case 2055:
        return {"German (Switzerland)", "de", ""};
      default:
        return {};
    }
  };
  struct Case {
    const char* value;
    bool matched;
    uint8_t index;
  };
  const Case cases[] = {
      {"German", true, 1},  // the English name whole beats the Swiss one that contains it
      {"GERMAN", true, 1},
      {"Switzerland", true, 4},
      {"deutsch", true, 1},  // the listed name whole
      {"Deutsch (Schweiz)", true, 4},
      {"schweiz", true, 4},  // a part of the listed name
      {"French", true, 2},   // though "en" is in it, the English name counts whole
      {"FR", true, 2},       // the ISO code
      {"en", true, 0},       // the ISO code beats "French", which contains it
      {"de", true, 4},       // two languages share it: the later one
      {"de-DE", true, 1},    // with the region
      {"pt-br", true, 3},
      {"1031", true, 1},  // the identifier
      {"2055", true, 4},
      {"portuguese", true, 3},
      {"1049", false, 0},  // nothing of these: as if no "/L=" had been given
      {"Klingon", false, 0},
      {"e", true, 4},  // a part of several names: the last
  };
  for (const Case& c : cases) {
    setup::RunState run;
    run.SelectedLanguageName = c.value;
    EXPECT_EQ(setup::MatchLanguageOption(run, languages, setup::AsciiUpperCase, names), c.matched) << c.value;
    EXPECT_EQ(run.SelectedLanguageIndex, c.index) << c.value;
    EXPECT_EQ(run.SelectedLanguageName, c.matched ? c.value : "") << c.value;
  }
}

TEST(LanguageOption, UsesTheGivenUpperCaseForTheCodePage) {
  const std::vector<std::string> languages = {"English", "1033",
                                              "Fran\xE7"
                                              "ais",
                                              "1036"};
  setup::RunState run;
  run.SelectedLanguageName = "FRAN\xC7";
  // Latin-1 upper case for the one letter this case needs.
  const setup::UpperCaseFn latin1 = [](std::string text) {
    text = setup::AsciiUpperCase(text);
    for (char& c : text) {
      if (c == '\xE7') c = '\xC7';
    }
    return text;
  };
  setup::MatchLanguageOption(run, languages, latin1, nullptr);
  EXPECT_EQ(run.SelectedLanguageIndex, 1);
}

TEST(LanguageOption, OnlyIndicesBelowTheNoneMarkCanBeChosen) {
  std::vector<std::string> languages;
  for (int i = 0; i < 300; ++i) {
    languages.push_back(i == 254 || i == 280 ? "Target" : "Other");
    languages.push_back("1033");
  }
  setup::RunState run;
  run.SelectedLanguageName = "target";
  setup::MatchLanguageOption(run, languages, setup::AsciiUpperCase, nullptr);
  EXPECT_EQ(run.SelectedLanguageIndex, 254);
}

}  // namespace
