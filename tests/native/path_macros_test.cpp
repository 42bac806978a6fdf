#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "install/folder_codes.h"
#include "install/path_macros.h"

namespace setup {
namespace {

// Fixed answers; every shell folder is "<csidl>\" so the table's CSIDL numbers show in the
// result, and the trailing backslash rule is exercised on each of them.
class FakeMachine final : public MachineFolders {
 public:
  // An entry replaces the default answer. An empty one stands for a folder the machine does not
  // have, while a missing one still gives "S38\" for 38.
  std::map<int, std::string> shellFolders;
  std::string windows = "C:\\WINDOWS";
  std::string quickLaunchMapping;
  std::set<std::string> directories;
  std::map<std::string, std::string> shortForms;

  std::string ShellFolder(int csidl) const override {
    auto it = shellFolders.find(csidl);
    return it != shellFolders.end() ? it->second : "S" + std::to_string(csidl) + "\\";
  }
  std::string WindowsFolder() const override { return windows; }
  std::string SystemFolder() const override { return "C:\\WINDOWS\\system32"; }
  std::string TempFolder() const override { return "C:\\TEMP\\"; }
  std::string UserName() const override { return "alice\\"; }
  std::string ComputerName() const override { return "HOST"; }
  std::string QuickLaunchMapping() const override { return quickLaunchMapping; }
  bool DirectoryExists(const std::string& path) const override { return directories.count(path) != 0; }
  std::string ShortPath(const std::string& path) const override {
    auto it = shortForms.find(path);
    return it != shortForms.end() ? it->second : std::string();
  }
};

struct MacroRun {
  std::string installDir = "C:\\Program Files\\Demo\\";
  std::string packageFile = "E:\\media\\setup.exe";
  std::string language = "Deutsch";
  std::vector<std::string> registryValues;
  FakeMachine machine;

  std::string Value(int code) const {
    return FolderValue(code, FolderInputs{installDir, packageFile, language, registryValues}, machine);
  }
  std::string Expand(std::string_view text) const {
    return ExpandPath(text, [this](uint8_t code) { return Value(code); });
  }
};

TEST(FolderValue, EveryCodeOfTheTable) {
  MacroRun run;
  run.registryValues = {"first\\", "second"};
  run.machine.shortForms = {{"C:\\Program Files\\Demo", "C:\\PROGRA~1\\Demo"}, {"C:\\WINDOWS", "C:\\WINDOWS"}};
  const std::map<int, std::string> expected = {
      {1, "S38"},
      {2, "C:\\WINDOWS"},
      {3, "C:\\WINDOWS\\system32"},
      {4, "C:\\Program Files\\Demo"},
      {5, "C:\\TEMP"},
      {6, "S0"},
      {7, ""},
      {8, "S2"},
      {9, "S11"},
      {10, "S5"},
      {11, "S6"},
      {12, "S9"},
      {13, "S40"},
      {14, "S7"},
      {15, "S20"},
      {16, "S43"},
      {17, "C:"},
      {18, "E:\\media"},
      {20, "alice"},
      {21, "Deutsch"},
      {22, "HOST"},
      {23, "S28"},
      {26, "S26"},
      {27, "S35"},
      {28, "S25"},
      {29, "S46"},
      {30, "S31"},
      {31, "S23"},
      {32, "S22"},
      {33, "S24"},
      {34, "S21"},
      {35, "S45"},
      {42, "C:\\WINDOWS"},
      {44, "C:\\PROGRA~1\\Demo"},
      {81, "first"},
      {82, "second"},
  };
  for (int code = 0; code <= 255; ++code) {
    auto it = expected.find(code);
    EXPECT_EQ(run.Value(code), it != expected.end() ? it->second : "") << "code " << code;
  }
}

TEST(FolderValue, ProgramFilesFallsBackToTheWindowsDrive) {
  MacroRun run;
  // Empty, not missing, or the fake would answer "S38\" and the fallback would not be reached.
  run.machine.shellFolders[38] = "";
  run.machine.windows = "D:\\WINNT";
  EXPECT_EQ(run.Value(1), "D:\\Program Files");
}

// The uninstaller runs from a copy in a temporary folder; its source folder is still that of
// Uninstall.exe, where its package file lies.
TEST(FolderValue, SourceFolderIsThatOfThePackageFile) {
  MacroRun run;
  run.packageFile = "C:\\Program Files\\Demo\\Uninstall.exe";
  EXPECT_EQ(run.Value(18), "C:\\Program Files\\Demo");
  run.packageFile = "setup.exe";
  EXPECT_EQ(run.Value(18), "");
}

TEST(FolderValue, QuickLaunchNeedsAnExistingFolder) {
  MacroRun run;
  // The doubled backslash comes from joining "S26\" with a part that begins with one. The folder
  // check gets this exact text, so the join happens before any stripping.
  const std::string fromAppData = "S26\\\\Microsoft\\Internet Explorer\\Quick Launch";
  EXPECT_EQ(run.Value(7), "");
  run.machine.directories = {fromAppData};
  EXPECT_EQ(run.Value(7), fromAppData);
  run.machine.quickLaunchMapping = "Q:\\Mapped\\";
  EXPECT_EQ(run.Value(7), "") << "a mapping that names no folder is not replaced by the default";
  // The mapping is looked up with its backslash as given; only the returned value loses it.
  run.machine.directories.insert("Q:\\Mapped\\");
  EXPECT_EQ(run.Value(7), "Q:\\Mapped");
  run.machine.quickLaunchMapping.clear();
  run.machine.shellFolders[26] = "";
  // This is the path an empty folder would give. Because it exists here, the empty result can only
  // come from the check for a missing folder.
  run.machine.directories.insert("\\Microsoft\\Internet Explorer\\Quick Launch");
  EXPECT_EQ(run.Value(7), "") << "no application data folder, no default";
}

TEST(ExpandPath, Cases) {
  MacroRun run;
  run.registryValues = {"@$&%01\\Shared\\", "x@$&%83"};
  struct Case {
    const char* text;
    const char* expanded;
  };
  const Case cases[] = {
      {"", ""},
      {"no macro here", "no macro here"},
      {"@$&%02\\notepad.exe", "C:\\WINDOWS\\notepad.exe"},
      {"@$&%04", "C:\\Program Files\\Demo"},
      {"@$&%04\\bin", "C:\\Program Files\\Demo\\bin"},
      {"@$&%4\\x", "C:\\Program Files\\Demox"},  // the non-digit is part of the code text
      {"@$&%+4", "C:\\Program Files\\Demo"},
      {"@$&%-1", ""},  // -1 is code 255
      {"a@$&%xy", "a"},
      {"a@$&%0", "a"},
      {"a@$&%2", "aC:\\WINDOWS"},
      {"a@$&%", "a"},
      {"@$&%19|@$&%00|@$&%36", "||"},
      {"@$&%02;@$&%05", "C:\\WINDOWS;C:\\TEMP"},
      {"@$&%21-@$&%21", "Deutsch-Deutsch"},
      {"@$&%81", "S38\\Shared"},  // a macro inside a value is expanded too
      {"@$&%82", "x"},            // the value of code 83 does not exist
      {"@$&@$&%02%02", "@$&C:\\WINDOWS%02"},
  };
  for (const Case& c : cases) EXPECT_EQ(run.Expand(c.text), c.expanded) << c.text;
}

TEST(ExpandPath, ReplacementBoundEndsSelfReference) {
  MacroRun run;
  // Code 4 gives back its own macro once the backslash is stripped, so each replacement restores
  // the same text and only the bound ends the loop.
  run.installDir = "@$&%04\\";
  EXPECT_EQ(run.Expand("@$&%04\\x"), "@$&%04\\x");

  run.registryValues = {"@$&%81@$&%81"};  // doubles at every replacement
  const std::string grown = run.Expand("@$&%81");
  EXPECT_NE(grown.find("@$&%81"), std::string::npos);
  // Each replacement puts 12 characters in place of 6, so n of them leave 6 + 6n characters,
  // within the (n + 1) * 12 allowed here.
  EXPECT_LE(grown.size(), (kMaxMacroReplacements + 1) * 12u);
}

TEST(ExpandPath, BoundCountsReplacementsOfOneCall) {
  MacroRun run;
  std::string atBound, pastBound, expected;
  for (int i = 0; i < kMaxMacroReplacements; ++i) atBound += "@$&%21/";
  for (int i = 0; i < kMaxMacroReplacements; ++i) expected += "Deutsch/";
  // One macro more than the bound: the last one must stay in the text as written. The call before
  // used up the whole bound, so this also shows that counting starts again.
  pastBound = atBound + "@$&%21";
  EXPECT_EQ(run.Expand(atBound), expected);
  EXPECT_EQ(run.Expand(pastBound), expected + "@$&%21");

  // A chain through every registry value is far inside the bound.
  run.registryValues.clear();
  // Element 0, code 81, names code 82, and so on up to code 98, which names 99. The value "end" is
  // the nineteenth and so belongs to code 99, reached after 19 replacements.
  for (int code = 82; code <= 99; ++code) run.registryValues.push_back("@$&%" + std::to_string(code));
  run.registryValues.push_back("end");
  EXPECT_EQ(run.Expand("@$&%81"), "end");
}

}  // namespace
}  // namespace setup
