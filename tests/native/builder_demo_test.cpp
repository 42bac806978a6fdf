// The demo product written in the runtime's numbers (tests/data/demo-project-in-numbers.json,
// the demo as it was before names) and in names (samples/demo/project.json) must build the
// same package, but for what the product block adds: its Add/Remove Programs entry, the
// uninstaller, and the figures derived from them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "package/record_fields.h"
#include "package/setting_index.h"
#include "package/text_index.h"
#include "package_fixtures.h"
#include "product_block.h"
#include "project_file.h"

namespace setup {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Both projects take their sources from this folder, so a difference between the packages comes
// from the project text and not from the files.
const fs::path kDemo = fs::path(TEST_DATA_DIR) / "../../samples/demo";

// Builds the package in memory and reads it back, so the test compares what a reader gets and not
// what the builder was given. A failed read is reported, but the test goes on with whatever was
// decoded.
SetupPackage Decoded(const builder::PackageProject& project) {
  SetupPackage package;
  EXPECT_TRUE(test::ReadsCleanly(test::BuildBytes(project), &package));
  return package;
}

// Gives the file's bytes unchanged. A file that cannot be opened gives an empty string, just as an
// empty file does.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// FileEntries by destination: the order of a folder's files is that of their paths, the old
// project listed them by hand.
std::map<std::string, Strings> FilesByDestination(const Strings& entries) {
  std::map<std::string, Strings> files;
  // The list is flat, with record::FileEntries strings for each file. The first is the destination
  // and becomes the key, the rest become the value: with a width of 3, {d, x, y} gives files[d] =
  // {x, y}. An incomplete record at the end is left out, and a repeated destination keeps its last
  // record.
  for (size_t i = 0; i + record::FileEntries <= entries.size(); i += record::FileEntries)
    files[entries[i]] = Strings(entries.begin() + static_cast<ptrdiff_t>(i) + 1,
                                entries.begin() + static_cast<ptrdiff_t>(i + record::FileEntries));
  return files;
}

// Reads the source files, not the package: it shows that both projects send the same bytes to the
// same destination, wherever each finds them.
std::map<std::string, std::string> ContentByDestination(const builder::PackageProject& project) {
  std::map<std::string, std::string> content;
  for (const auto& file : project.files) content[file.destination] = FileText(file.sourcePath);
  return content;
}

TEST(BuilderDemo, TheDemoInNamesBuildsTheDemoInNumbersPlusItsProductEntry) {
  // The text comes from the test data, but its relative paths are resolved against the demo's
  // folder.
  const builder::PackageProject numbers =
      builder::ParseProject(FileText(fs::path(TEST_DATA_DIR) / "demo-project-in-numbers.json"), kDemo.string());
  const builder::PackageProject names = builder::ReadProjectFile((kDemo / "project.json").string());
  const SetupPackage before = Decoded(numbers), after = Decoded(names);
  const PackageTables &a = before.Tables, &b = after.Tables;

  // What the product block changes, and how.
  const int changed[] = {setting::CreateUninstaller, setting::RegistryEntryCount, setting::ProgressTotal,
                         setting::RequiredSpace,     setting::PackageCheckValue,  setting::DefaultInstallDir,
                         setting::RegistryValueCount};
  // Goes through the settings by number, so one that changes without being listed above fails
  // under its index.
  for (int i = 0; i < setting::Count; ++i) {
    if (std::find(std::begin(changed), std::end(changed), i) == std::end(changed)) {
      EXPECT_EQ(a.Settings.Text(i), b.Settings.Text(i)) << "setting " << i;
    }
  }
  EXPECT_EQ(b.Settings.Text(setting::CreateUninstaller), "1");
  // The proposed folder is the one an earlier installation recorded, else the demo's own.
  EXPECT_EQ(b.Settings.Text(setting::DefaultInstallDir), "@$&%81");
  // Code 81 stands for the first registry value, {reg:0} in names. Its default has to be the
  // folder the old project proposed, so a first installation goes to the same place.
  EXPECT_EQ(b.RegistryValues, (Strings{a.Settings.Text(setting::DefaultInstallDir)}))
      << "read from a machine without the product, the default";
  // The plain sum of the source files' sizes; the uninstaller is not counted in it.
  uint64_t payload = 0;
  for (const auto& file : names.files) payload += fs::file_size(file.sourcePath);
  EXPECT_EQ(b.Settings.Text(setting::RequiredSpace), std::to_string(payload));

  // The product's registry values follow the project's own.
  const size_t own = a.RegistryEntries.size();
  // Stops the test here if there are no added records, because the checks below start at this
  // offset.
  ASSERT_GT(b.RegistryEntries.size(), own);
  EXPECT_EQ(Strings(b.RegistryEntries.begin(), b.RegistryEntries.begin() + static_cast<ptrdiff_t>(own)),
            a.RegistryEntries);
  // Value name to data, from fields 2 and 3 of each added record.
  std::map<std::string, std::string> entry;
  const std::string key = std::string(builder::kUninstallEntriesKey) + "Demo Product";
  for (size_t i = own; i + record::RegistryEntries <= b.RegistryEntries.size(); i += record::RegistryEntries) {
    EXPECT_EQ(b.RegistryEntries[i], "2") << "HKLM";
    EXPECT_EQ(b.RegistryEntries[i + 1], key);
    entry[b.RegistryEntries[i + 2]] = b.RegistryEntries[i + 3];
  }
  // The [] operator inserts an empty value for an unknown name, which would also raise
  // entry.size() in the step count below. Look up just the names that must exist.
  EXPECT_EQ(entry["DisplayName"], "Demo Product");
  EXPECT_EQ(entry["DisplayVersion"], "1.0");
  EXPECT_EQ(entry["UninstallString"], "\"@$&%04\\Uninstall.exe\"");
  // Every file, every registry value and the uninstaller is one step of the bar.
  const int ownSteps = static_cast<int>(numbers.files.size() + own / record::RegistryEntries);
  // With 3 files, 4 registry values of its own, 5 product values and the uninstaller, the sum
  // starts at 3 + 4 + 5 + 1 = 13. The other lists are flat, so their sizes are divided by the
  // record width; SetupRunCount is a count already.
  EXPECT_EQ(b.Settings.OptionInt(setting::ProgressTotal),
            ownSteps + static_cast<int>(entry.size()) + 1 +
                static_cast<int>((a.FontEntries.size() / record::FontEntries) +
                                 (a.ShortcutEntries.size() / record::ShortcutEntries) +
                                 (a.IniEntries.size() / record::IniEntries) +
                                 (a.ServerRegistrations.size() / record::ServerRegistrations) +
                                 a.Settings.OptionInt(setting::SetupRunCount)));

  // The tuples hold pointers, so no list is copied. File and registry entries are missing because
  // they may differ in order or length and have their own checks.
  for (const auto& [list, first, second] :
       {std::tuple{"uninstall registry deletions", &a.UninstallRegistryDeletions, &b.UninstallRegistryDeletions},
        std::tuple{"fonts", &a.FontEntries, &b.FontEntries},
        std::tuple{"shortcuts", &a.ShortcutEntries, &b.ShortcutEntries},
        std::tuple{"programs", &a.RunEntries, &b.RunEntries}, std::tuple{"INI entries", &a.IniEntries, &b.IniEntries},
        std::tuple{"uninstall deletions", &a.UninstallDeletions, &b.UninstallDeletions},
        std::tuple{"servers", &a.ServerRegistrations, &b.ServerRegistrations},
        std::tuple{"languages", &a.LanguageList, &b.LanguageList}})
    EXPECT_EQ(*first, *second) << list;
  ASSERT_EQ(a.Texts.ElementCount(), b.Texts.ElementCount());
  // Texts are numbered from 1, so the last number is included.
  for (int n = 1; n <= kTextsPerLanguage; ++n) {
    if (n == text::UninstallerTitle) continue;
    EXPECT_EQ(a.Texts.Text(n), b.Texts.Text(n)) << "text " << n;
  }
  EXPECT_EQ(a.Texts.Text(text::UninstallerTitle), "") << "no product to name: the setting serves";
  EXPECT_EQ(b.Texts.Text(text::UninstallerTitle), "Remove Demo Product");

  EXPECT_EQ(FilesByDestination(a.FileEntries), FilesByDestination(b.FileEntries));
  EXPECT_EQ(ContentByDestination(numbers), ContentByDestination(names));
  EXPECT_EQ(before.SectionTypeTable, after.SectionTypeTable);
  // Equal counts are required first, since the loop uses one index for both lists.
  ASSERT_EQ(numbers.sections.size(), names.sections.size());
  for (size_t i = 0; i < numbers.sections.size(); ++i) EXPECT_EQ(numbers.sections[i].body, names.sections[i].body) << i;
}

}  // namespace
}  // namespace setup
