#include <gtest/gtest.h>

#include "test_folder.h"

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "package/package_reader.h"
#include "package/record_fields.h"
#include "package/record_view.h"
#include "package_writer.h"
#include "project_file.h"

// A project names each record field by its key; the runtime finds it by the shared field
// name. Each key here carries a value no other field of its record has, so a key placed at
// another field's index (which still compiles) shows as a mismatch.
namespace setup {
namespace {

namespace fs = std::filesystem;

constexpr char kProject[] = R"({
  "settings": {"DefaultInstallDir": "C:\\Target"},
  "files": [{"source": "app.bin", "destination": "C:\\Target\\app.bin", "existing": "newer",
             "time": 132539328000000000, "record": false}],
  "registryValueRefs": [{"root": 3, "key": "Software\\Refs", "valueName": "RefName", "default": "RefDefault"}],
  "registryEntries": [{"root": 2, "key": "Software\\Entry", "valueName": "EntryName", "data": "4660",
                       "kind": "dword", "overwrite": false, "removeAtUninstall": true}],
  "uninstallRegistryDeletions": [{"root": 4, "key": "Software\\Gone", "valueName": "GoneName"}],
  "fonts": [{"name": "Font Name", "file": "C:\\Fonts\\font.ttf"}],
  "shortcuts": [{"kind": "quickLaunch", "name": "Link", "target": "C:\\Target\\app.exe", "arguments": "/args",
                 "description": "Words", "iconFile": "C:\\Target\\icon.ico", "iconIndex": 5,
                 "workingFolder": "C:\\Work"}],
  "setupRuns": [{"note": "Note", "program": "C:\\Target\\run.exe", "parameters": "/p", "show": "maximized",
                 "stage": "before", "wait": true}],
  "iniEntries": [{"file": "C:\\Target\\app.ini", "section": "Section", "key": "Key", "value": "Value",
                  "overwrite": false, "removeAtUninstall": true}],
  "uninstallDeletions": [{"kind": "tree", "path": "C:\\Target\\data"}],
  "serverRegistrations": [{"file": "C:\\Target\\server.dll", "unregister": false}],
  "languages": [{"name": "English", "id": 1033}]
})";

struct ExpectedList {
  const char* name;
  std::vector<std::string> PackageTables::*list;
  int fields;
  std::vector<std::pair<int, std::string>> values;  // shared field name, value read back
};

TEST(PackageRecordFields, EveryFieldAProjectNamesIsReadBackUnderTheSameName) {
  const fs::path folder = test::TestFolder("record-fields");
  { std::ofstream(folder / "app.bin", std::ios::binary) << "app"; }
  const builder::PackageProject project = builder::ParseProject(kProject, folder.string());
  MemoryStream package;
  builder::WritePackage(project, package);
  package.Seek(0);

  SetupPackage read;
  MemoryStream main = ReadPackageFile(package, folder.string() + "/", read);
  std::vector<std::vector<std::string>> lookups;
  ReadSettingsAndValueRefs(main, read.Tables, [&](int32_t root, const std::string& key, const std::string& value) {
    lookups.push_back({std::to_string(root), key, value});
    return std::string();
  });
  ReadMainSectionLists(main, read.Tables);
  fs::remove_all(folder);

  // The value references are resolved at once: their first three fields go to the lookup,
  // and the default text stands in for the empty answer.
  EXPECT_EQ(lookups, (std::vector<std::vector<std::string>>{{"3", "Software\\Refs", "RefName"}}));
  EXPECT_EQ(read.Tables.RegistryValues, std::vector<std::string>{"RefDefault"});
  static_assert(field::registry_value_ref::RootCode == 0 && field::registry_value_ref::KeyPath == 1 &&
                field::registry_value_ref::ValueName == 2);

  namespace f = field;
  const ExpectedList lists[] = {
      {"registryEntries",
       &PackageTables::RegistryEntries,
       record::RegistryEntries,
       {{f::registry_entry::RootCode, "2"},
        {f::registry_entry::Key, "Software\\Entry"},
        {f::registry_entry::ValueName, "EntryName"},
        {f::registry_entry::ValueData, "4660"},
        {f::registry_entry::ValueKind, "2"},
        {f::registry_entry::Overwrite, "0"},
        {f::registry_entry::RemoveAtUninstall, "1"}}},
      {"uninstallRegistryDeletions",
       &PackageTables::UninstallRegistryDeletions,
       record::UninstallRegistryDeletions,
       {{f::registry_deletion::RootCode, "4"},
        {f::registry_deletion::Key, "Software\\Gone"},
        {f::registry_deletion::ValueName, "GoneName"}}},
      {"fonts",
       &PackageTables::FontEntries,
       record::FontEntries,
       {{f::font::Name, "Font Name"}, {f::font::File, "C:\\Fonts\\font.ttf"}}},
      {"shortcuts",
       &PackageTables::ShortcutEntries,
       record::ShortcutEntries,
       {{f::shortcut::Kind, "3"},
        {f::shortcut::Name, "Link"},
        {f::shortcut::Target, "C:\\Target\\app.exe"},
        {f::shortcut::Arguments, "/args"},
        {f::shortcut::Description, "Words"},
        {f::shortcut::IconFile, "C:\\Target\\icon.ico"},
        {f::shortcut::IconIndex, "5"},
        {f::shortcut::WorkingFolder, "C:\\Work"}}},
      {"files",
       &PackageTables::FileEntries,
       record::FileEntries,
       {{f::file::Destination, "C:\\Target\\app.bin"},
        {f::file::ExistingFileMode, "2"},
        {f::file::FileTime, "132539328000000000"},
        {f::file::RecordForUninstall, "0"}}},
      {"setupRuns",
       &PackageTables::RunEntries,
       record::RunEntries,
       {{f::run::Note, "Note"},
        {f::run::Program, "C:\\Target\\run.exe"},
        {f::run::Parameters, "/p"},
        {f::run::Show, "3"},
        {f::run::Stage, "0"},
        {f::run::Wait, "1"}}},
      {"iniEntries",
       &PackageTables::IniEntries,
       record::IniEntries,
       {{f::ini::File, "C:\\Target\\app.ini"},
        {f::ini::Section, "Section"},
        {f::ini::Key, "Key"},
        {f::ini::Value, "Value"},
        {f::ini::Overwrite, "0"},
        {f::ini::RemoveAtUninstall, "1"}}},
      {"uninstallDeletions",
       &PackageTables::UninstallDeletions,
       record::UninstallDeletions,
       {{f::deletion::Kind, "2"}, {f::deletion::Path, "C:\\Target\\data"}}},
      {"serverRegistrations",
       &PackageTables::ServerRegistrations,
       record::ServerRegistrations,
       {{f::server::File, "C:\\Target\\server.dll"}, {f::server::UnregisterAtUninstall, "0"}}},
      {"languages",
       &PackageTables::LanguageList,
       record::LanguageList,
       {{f::language::Name, "English"}, {f::language::Identifier, "1033"}}},
  };
  for (const ExpectedList& expected : lists) {
    SCOPED_TRACE(expected.name);
    const RecordView records(read.Tables.*expected.list, expected.fields);
    ASSERT_EQ(records.Count(), 1u);
    ASSERT_EQ(expected.values.size(), static_cast<size_t>(expected.fields));  // every field checked
    for (const auto& [at, value] : expected.values) EXPECT_EQ(records.Field(0, at), value) << "field " << at;
  }
}

}  // namespace
}  // namespace setup
