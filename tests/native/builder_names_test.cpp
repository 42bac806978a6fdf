// The names a project file writes for the runtime's numbers: each must give the number the
// runtime reads, and a name that is not known must be refused with the record and field.

#include <gtest/gtest.h>

#include "test_folder.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "folder_names.h"
#include "install/folder_codes.h"
#include "project_file.h"

namespace setup {
namespace {

namespace fs = std::filesystem;
using builder::ListId;

// Every query answers, so a code gives an empty value only when the runtime does not know it.
class AnsweringMachine final : public MachineFolders {
 public:
  // The number is ignored: whichever shell folder is asked for, the answer is not empty.
  std::string ShellFolder(int) const override { return "S"; }
  std::string WindowsFolder() const override { return "C:\\W"; }
  std::string SystemFolder() const override { return "C:\\W\\S"; }
  std::string TempFolder() const override { return "T"; }
  std::string UserName() const override { return "U"; }
  std::string ComputerName() const override { return "N"; }
  std::string QuickLaunchMapping() const override { return "Q"; }
  // A folder tested for existence is found, so no code comes out empty for want of a folder on the
  // test machine.
  bool DirectoryExists(const std::string&) const override { return true; }
  // Returning the path unchanged keeps the short form of a folder from being empty.
  std::string ShortPath(const std::string& path) const override { return path; }
};

// Supplies a folder with one real source file and a way to parse small projects around it.
class BuilderNames : public ::testing::Test {
 protected:
  void SetUp() override {
    // Needed before Parse, which names app.exe as a source and resolves it against this folder.
    folder_ = test::TestFolder("builder-names");
    std::ofstream(folder_ / "app.exe", std::ios::binary) << "MZ";
  }
  void TearDown() override { fs::remove_all(folder_); }

  // One project with a file and a folder around the given top-level members.
  builder::PackageProject Parse(const std::string& members) const {
    // With "fontEntries": [] as members, the text ends in , "fontEntries": []}. Without members
    // the comma is left out too, as JSON allows none before the closing brace. Members must not
    // contain files or settings, which are here already; a test that needs its own calls
    // ParseProject itself.
    const std::string json = R"({"files": [{"source": "app.exe"}], "settings": {"DefaultInstallDir": "{pf}\\X"})" +
                             std::string(members.empty() ? "" : ", ") + members + "}";
    return builder::ParseProject(json, folder_.string());
  }

  fs::path folder_;
};

TEST_F(BuilderNames, EveryFolderNameIsAFolderCodeTheRuntimeKnows) {
  AnsweringMachine machine;
  const std::string installDir = "C:\\App\\", packageFile = "C:\\P\\setup.exe", language = "English";
  // 20 values fill the indexes 0 to 19, the range that {reg:N} accepts below.
  const std::vector<std::string> registryValues(20, "R");
  const FolderInputs inputs{installDir, packageFile, language, registryValues};
  // Checks each name in both directions: its code must mean something to the runtime, and the
  // replaced text must carry that same code.
  for (const builder::FolderName& named : builder::FolderNames()) {
    EXPECT_FALSE(FolderValue(named.code, inputs, machine).empty()) << named.name;
    const auto replaced = builder::ReplaceFolderNames("{" + std::string(named.name) + "}\\x");
    char macro[16];
    // Three percent signs and 02d print one percent sign and at least two digits, so code 4 gives
    // @$&%04\x. A three-digit code such as 100 still fits the 16 characters.
    std::snprintf(macro, sizeof macro, "@$&%%%02d\\x", named.code);
    EXPECT_EQ(replaced.text, macro) << named.name;
  }
  // Names are matched without regard to case, and {reg:N} becomes code 81 + N, so 19 gives 100. A
  // doubled opening brace stands for a plain one. Empty braces and contents such as 1x or a class
  // id stay as they are, and so does a code written directly.
  const std::pair<const char*, const char*> forms[] = {
      {"{APP}\\a {app:short} {reg:0} {reg:19}", "@$&%04\\a @$&%44 @$&%81 @$&%100"},
      {"{{app} {00021401-0000-0000-C000-000000000046} {} {1x}", "{app} {00021401-0000-0000-C000-000000000046} {} {1x}"},
      {"@$&%04\\raw", "@$&%04\\raw"},
  };
  for (const auto& [text, expected] : forms) EXPECT_EQ(builder::ReplaceFolderNames(text).text, expected) << text;
  // The unknown name is reported with its braces, and the known name before it does not hide it.
  EXPECT_EQ(builder::ReplaceFolderNames("{app}\\{nope}").unknownName, "{nope}");
  // One past the last index, 19, is refused as an unknown name and not turned into code 101.
  EXPECT_EQ(builder::ReplaceFolderNames("{reg:20}").unknownName, "{reg:20}");
}

// Field by field: the name (or the number, still accepted) and what the package holds.
TEST_F(BuilderNames, NamesAndNumbersGiveTheCodesTheRuntimeReads) {
  // The record is JSON as a project writes it; field is the position in the stored record, which
  // need not be the member's position in the JSON; stored is the text expected there.
  struct Case {
    ListId list;
    const char* record;
    size_t field;
    const char* stored;
  };
  // Numbers and booleans are stored as text, so false becomes "0". The roots skip from 3 to 5. A
  // run without a stage gets "1", the same as "after". Numbers are accepted beside names, and
  // iconIndex takes its number as a string too.
  const Case cases[] = {
      {ListId::RegistryEntries, R"({"root": "HKCR", "key": "k"})", 0, "0"},
      {ListId::RegistryEntries, R"({"root": "HKCU", "key": "k"})", 0, "1"},
      {ListId::RegistryEntries, R"({"root": "HKLM", "key": "k"})", 0, "2"},
      {ListId::RegistryEntries, R"({"root": "HKU", "key": "k"})", 0, "3"},
      {ListId::RegistryEntries, R"({"root": "HKCC", "key": "k"})", 0, "5"},
      {ListId::RegistryEntries, R"({"root": "HKEY_LOCAL_MACHINE", "key": "k"})", 0, "2"},
      {ListId::RegistryEntries, R"({"root": 2, "key": "k", "kind": 1})", 4, "1"},
      {ListId::RegistryEntries, R"({"root": "HKCU", "key": "k", "kind": "string"})", 4, "0"},
      {ListId::RegistryEntries, R"({"root": "HKCU", "key": "k", "kind": "binary"})", 4, "1"},
      {ListId::RegistryEntries, R"({"root": "HKCU", "key": "k", "kind": "dword"})", 4, "2"},
      {ListId::RegistryEntries, R"({"root": "HKCU", "key": "k", "overwrite": false})", 5, "0"},
      {ListId::RegistryEntries, R"({"root": "HKCU", "key": "{app}\\k"})", 1, "@$&%04\\k"},
      {ListId::RegistryValueRefs, R"({"root": "HKCU", "key": "k"})", 0, "1"},
      {ListId::UninstallRegistryDeletions, R"({"root": "HKLM", "key": "k"})", 0, "2"},
      {ListId::ShortcutEntries, R"({"kind": "group", "name": "a.lnk", "target": "t"})", 0, "0"},
      {ListId::ShortcutEntries, R"({"kind": "desktop", "name": "a.lnk", "target": "t"})", 0, "1"},
      {ListId::ShortcutEntries, R"({"kind": "startMenu", "name": "a.lnk", "target": "t"})", 0, "2"},
      {ListId::ShortcutEntries, R"({"kind": "quickLaunch", "name": "a.lnk", "target": "t"})", 0, "3"},
      {ListId::ShortcutEntries, R"({"kind": "path", "name": "{desktop}\\a.lnk", "target": "t"})", 0, "4"},
      {ListId::ShortcutEntries, R"({"kind": 4, "name": "a.lnk", "target": "t", "iconIndex": "2"})", 6, "2"},
      {ListId::SetupRuns, R"({"program": "p", "stage": "before"})", 4, "0"},
      {ListId::SetupRuns, R"({"program": "p", "stage": "after"})", 4, "1"},
      {ListId::SetupRuns, R"({"program": "p"})", 4, "1"},
      {ListId::SetupRuns, R"({"program": "p", "show": "hidden"})", 3, "0"},
      {ListId::SetupRuns, R"({"program": "p", "show": "normal"})", 3, "1"},
      {ListId::SetupRuns, R"({"program": "p", "show": "minimized"})", 3, "2"},
      {ListId::SetupRuns, R"({"program": "p", "show": "maximized"})", 3, "3"},
      {ListId::SetupRuns, R"({"program": "p", "show": 7, "wait": true})", 5, "1"},
      {ListId::UninstallRuns, R"({"program": "p", "stage": 0})", 4, "0"},
      {ListId::UninstallDeletions, R"({"kind": "file", "path": "{app}\\a"})", 0, "0"},
      {ListId::UninstallDeletions, R"({"kind": "folder", "path": "{app}\\a"})", 0, "1"},
      {ListId::UninstallDeletions, R"({"kind": "tree", "path": "{app}\\a"})", 0, "2"},
      {ListId::IniEntries, R"({"file": "{win}\\a.ini", "section": "s", "key": "k"})", 0, "@$&%02\\a.ini"},
      {ListId::FontEntries, R"({"name": "Demo", "file": "{fonts}\\demo.ttf"})", 1, "@$&%15\\demo.ttf"},
      {ListId::ServerRegistrations, R"({"file": "{sys}\\a.dll", "unregister": false})", 1, "0"},
  };
  for (const Case& c : cases) {
    const auto& descriptor = builder::DescriptorOf(c.list);
    // The list's own name makes the member, so a case also shows that the reader finds the list
    // under that name.
    const auto project = Parse("\"" + std::string(descriptor.name) + "\": [" + c.record + "]");
    // Required before the record is indexed below.
    ASSERT_EQ(project.List(c.list).size(), 1u) << c.record;
    EXPECT_EQ(project.List(c.list)[0][c.field], c.stored) << descriptor.name << " " << c.record;
  }
}

TEST_F(BuilderNames, ColoursAndExistingModesByName) {
  // Calls ParseProject directly, because Parse would add a second files and a second settings
  // member.
  const auto project = builder::ParseProject(R"({"settings": {"DefaultInstallDir": "{pf}\\X", "BannerColor": "#FF8000",
      "BannerFadeColor": "buttonFace", "GradientStartColor": 255, "TitleFontColor": "windowText"},
      "files": [{"source": "app.exe", "existing": "keep"}, {"source": "app.exe", "destination": "{sys}\\a.exe",
                 "existing": "newer"}, {"source": "app.exe", "destination": "C:\\a.exe", "existing": 1},
                {"source": "app.exe", "destination": "{app}/bin/a.exe"}]})",
                                             folder_.string());
  // #FF8000 has red FF, green 80 and blue 00; with the bytes turned round that is 0x0080FF, stored
  // as 33023.
  EXPECT_EQ(project.settings[setting::BannerColor], std::to_string(0x0080FF));  // red in the low byte
  // A Windows system colour is its index with the top bit set: button face is 15, so 0x8000000F.
  // The setting holds it as a signed number, -2147483633.
  EXPECT_EQ(project.settings[setting::BannerFadeColor], std::to_string(static_cast<int32_t>(0x8000000F)));
  EXPECT_EQ(project.settings[setting::GradientStartColor], "255");
  // Window text has the index 8, which gives -2147483640 in the same way.
  EXPECT_EQ(project.settings[setting::TitleFontColor], std::to_string(static_cast<int32_t>(0x80000008)));
  ASSERT_EQ(project.files.size(), 4u);
  // Just the name is replaced; the forward slashes after it stay as written.
  EXPECT_EQ(project.files[3].destination, "@$&%04/bin/a.exe");
  EXPECT_EQ(project.files[0].existingFileMode, builder::kKeepExisting);
  // Without a destination, the file goes directly below {app} under its own name.
  EXPECT_EQ(project.files[0].destination, "@$&%04\\app.exe");
  EXPECT_EQ(project.files[1].existingFileMode, builder::kReplaceOlder);
  EXPECT_EQ(project.files[1].destination, "@$&%03\\a.exe");
  // The number 1 is accepted in place of a name.
  EXPECT_EQ(project.files[2].existingFileMode, builder::kReplaceExisting);
}

}  // namespace
}  // namespace setup
