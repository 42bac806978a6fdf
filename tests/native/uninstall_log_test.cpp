// The exact bytes of Uninstall.ini, its reading, and how an installation's log takes on an
// earlier installation's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ascii_case.h"
#include "install/logged_lists.h"
#include "install/uninstall_log.h"
#include "package/record_fields.h"
#include "package/setting_index.h"

namespace setup {
namespace {

UninstallLog Log(std::vector<std::string> paths, std::string folder, uint8_t language = 0) {
  UninstallLog log;
  log.Paths = std::move(paths);
  log.InstallDir = std::move(folder);
  log.LanguageIndex = language;
  return log;
}

// Each log is formatted, compared byte for byte and parsed back, so writer and reader are held to
// the same format. In [s], key 0 is the number of paths, key 1 the installation folder and key 2
// the language index.
TEST(UninstallLogTest, ExactBytes) {
  struct Case {
    const char* what;
    UninstallLog log;
    std::string expected;
  };
  UninstallLog withLists = Log({"C:\\App\\a.txt"}, "C:\\App\\");
  withLists.Lists["registry"] = {{"1", "Software\\Acme", "Path", "C:\\App", "0", "1", "1"}};
  withLists.Lists["ini"] = {};
  // A tab separates fields, so a tab inside one must be escaped, and % itself becomes %25 so that
  // the reader can tell it from an escape: "%18" is written as "%2518" and "50%" as "50%25".
  withLists.Lists["programs"] = {{"", "@$&%18\\cleanup.exe", "/q\t50%\r\n", "1", "1", "1"}};
  const Case cases[] = {
      {"nothing recorded: five lines", Log({}, "C:\\Program Files\\App\\"),
       "[f]\r\n[s]\r\n0=0\r\n1=C:\\Program Files\\App\\\r\n2=0\r\n"},
      {"keys from 1, in list order, language index as recorded",
       Log({"C:\\App\\b.exe", "C:\\App\\a.dll"}, "C:\\App\\", 2),
       "[f]\r\n1=C:\\App\\b.exe\r\n2=C:\\App\\a.dll\r\n[s]\r\n0=2\r\n1=C:\\App\\\r\n2=2\r\n"},
      {"bytes of the ANSI code page pass unchanged, language 255 without sign",
       Log({"C:\\Caf\xe9\\x=y.txt"}, "C:\\Caf\xe9\\", 255),
       "[f]\r\n1=C:\\Caf\xe9\\x=y.txt\r\n[s]\r\n0=1\r\n1=C:\\Caf\xe9\\\r\n2=255\r\n"},
      {"lists after [s], by name, fields by tab, the tab, line ends and % escaped, empty lists left out", withLists,
       "[f]\r\n1=C:\\App\\a.txt\r\n[s]\r\n0=1\r\n1=C:\\App\\\r\n2=0\r\n"
       "[programs]\r\n1=\t@$&%2518\\cleanup.exe\t/q%0950%25%0D%0A\t1\t1\t1\r\n"
       "[registry]\r\n1=1\tSoftware\\Acme\tPath\tC:\\App\t0\t1\t1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = FormatUninstallLog(c.log);
    EXPECT_EQ(text, c.expected);
    const UninstallLog read = ParseUninstallLog(text);
    EXPECT_EQ(read.Paths, c.log.Paths);
    EXPECT_EQ(read.InstallDir, c.log.InstallDir);
    EXPECT_EQ(read.LanguageIndex, c.log.LanguageIndex);
    for (const auto& [section, records] : c.log.Lists) {
      // The writer leaves out an empty list, so the parsed log has no such key and at() would
      // throw.
      if (records.empty()) continue;
      EXPECT_EQ(read.Lists.at(section), records) << section;
    }
  }
}

TEST(UninstallLogTest, TenOrMoreItemsCountWithoutLeadingZeros) {
  std::vector<std::string> items;
  for (int i = 0; i < 12; ++i) items.push_back("p" + std::to_string(i));
  const std::string text = FormatUninstallLog(Log(items, "D:\\"));
  // The line break before "10=" pins the start of the key, so a padded "010=p9" would not match.
  EXPECT_NE(text.find("\r\n10=p9\r\n11=p10\r\n12=p11\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n0=12\r\n"), std::string::npos);
}

// Lines may end with or without a carriage return. Text before the first section, key 0 in [f] and
// a line without "=" are skipped. A section that appears twice is joined into one list in file
// order, whatever the keys say, so key 1 of the second [fonts] comes last. The language index
// keeps the low byte, 300 giving 44, and a % without two hex digits after it stays as it is.
TEST(UninstallLogTest, ReadingIsLenient) {
  const UninstallLog log = ParseUninstallLog(
      "junk before\n[f]\n1=C:\\a\r\n0=ignored\nno equals sign\n2=C:\\b\n[s]\n0=5\n1=C:\\\n2=300\n"
      "[fonts]\n1=Font\tC:\\f.ttf\n[empty]\n[fonts]\n2=Other\tC:\\g.ttf\n1=%zz%4");
  EXPECT_EQ(log.Paths, (std::vector<std::string>{"C:\\a", "C:\\b"}));
  EXPECT_EQ(log.InstallDir, "C:\\");
  EXPECT_EQ(log.LanguageIndex, 300 % 256);
  EXPECT_EQ(log.Lists.at("fonts"),
            (std::vector<std::vector<std::string>>{{"Font", "C:\\f.ttf"}, {"Other", "C:\\g.ttf"}, {"%zz%4"}}));
  EXPECT_TRUE(log.Lists.at("empty").empty()) << "a header alone still names the list";
}

// The merge takes its rule for equal paths from the caller. With this one, paths that differ only
// in ASCII letter case count as one item.
std::string UpperPath(const std::string& path) { return AsciiUpperCase(path); }

// The third new path repeats the first in another case and is dropped, as is the earlier log's
// first; the spelling met first stays. Folder and language come from the newer log. The earlier V2
// record gives way to the new one, so its "old data" is lost, while V1 is added behind. Lists that
// only the earlier log has, even of an unfamiliar kind, are carried over whole.
TEST(UninstallLogTest, MergeKeepsTheNewFirstAndEachItemOnce) {
  UninstallLog newer = Log({"C:\\App\\a.txt", "C:\\App\\c.txt", "C:\\APP\\A.TXT"}, "C:\\App\\", 1);
  newer.Lists["registry"] = {{"2", "Software\\Acme", "V2", "", "0", "1", "1"}};
  UninstallLog earlier = Log({"c:\\app\\A.txt", "C:\\App\\b.txt", "C:\\Start\\App.lnk"}, "C:\\Old\\", 0);
  earlier.Lists["registry"] = {{"2", "software\\ACME", "v2", "old data", "0", "1", "1"},
                               {"2", "Software\\Acme", "V1", "", "0", "1", "1"}};
  earlier.Lists["ini"] = {{"C:\\App\\app.ini", "Main", "Key", "1", "1", "1"}};
  earlier.Lists["later kind"] = {{"anything"}};

  const UninstallLog merged = MergeUninstallLogs(newer, earlier, UpperPath);
  EXPECT_EQ(merged.Paths,
            (std::vector<std::string>{"C:\\App\\a.txt", "C:\\App\\c.txt", "C:\\App\\b.txt", "C:\\Start\\App.lnk"}));
  EXPECT_EQ(merged.InstallDir, "C:\\App\\");
  EXPECT_EQ(merged.LanguageIndex, 1);
  EXPECT_EQ(merged.Lists.at("registry"),
            (std::vector<std::vector<std::string>>{{"2", "Software\\Acme", "V2", "", "0", "1", "1"},
                                                   {"2", "Software\\Acme", "V1", "", "0", "1", "1"}}))
      << "the same root, key and value name is one value, whatever its data";
  EXPECT_EQ(merged.Lists.at("ini"), earlier.Lists.at("ini"));
  EXPECT_EQ(merged.Lists.at("later kind"), earlier.Lists.at("later kind"));

  // The merged log merged again with the same earlier one gains nothing: monthly updates do
  // not make the log grow.
  EXPECT_EQ(FormatUninstallLog(MergeUninstallLogs(merged, earlier, UpperPath)), FormatUninstallLog(merged));
}

// Tables are flat: the fields of one record follow those of the last, seven to a registry entry,
// six to an INI or run entry, two to a server. A closing "0" in a registry, INI or server record
// keeps it out of the removal's lists.
PackageTables TablesWithEveryKind() {
  PackageTables tables;
  tables.RegistryEntries = {"1", "Software\\Keep", "Kept",   "x", "0", "1", "0",  // not removed
                            "1", "Software\\Acme", "@$&%04", "x", "0", "1", "1"};
  tables.UninstallRegistryDeletions = {"1", "Software\\Acme", "Later"};
  tables.IniEntries = {"@$&%04\\a.ini", "S", "K", "v", "1", "1", "@$&%04\\b.ini", "S", "K", "v", "1", "0"};
  tables.FontEntries = {"Font (TrueType)", "@$&%15\\f.ttf"};
  tables.ServerRegistrations = {"@$&%04\\s.dll", "1", "@$&%04\\t.dll", "0"};
  tables.RunEntries = {"", "setup.exe", "", "1", "1", "0", "", "@$&%04\\cleanup.exe", "/q", "1", "0", "1"};
  tables.UninstallDeletions = {"2", "@$&%04\\cache"};
  // Run entries share one table, the setup's first and the removal's after them. These two counts
  // mark the split, so with 1 and 1 the second record belongs to the removal.
  tables.Settings.Set(setting::SetupRunCount, "1");
  tables.Settings.Set(setting::UninstallRunCount, "1");
  return tables;
}

// The flat tables come back as one list of records for each kind, with their texts expanded.
// Expansion reaches the registry value name as well as paths, so "@$&%04" there becomes "C:\App".
TEST(UninstallLogTest, ListsToLogHoldWhatTheRemovalUndoes) {
  const auto lists = ListsToLog(TablesWithEveryKind(), [](const std::string& text) {
    std::string expanded = text;
    // Replaces every occurrence of the six-character mark. The loop ends because the replacement
    // doesn't contain the mark; other marks, such as "@$&%15", pass through untouched.
    for (size_t at; (at = expanded.find("@$&%04")) != std::string::npos;) expanded.replace(at, 6, "C:\\App");
    return expanded;
  });
  using Records = std::vector<std::vector<std::string>>;
  EXPECT_EQ(lists.at("registry"), (Records{{"1", "Software\\Acme", "C:\\App", "x", "0", "1", "1"}}));
  EXPECT_EQ(lists.at("registryDeletions"), (Records{{"1", "Software\\Acme", "Later"}}));
  EXPECT_EQ(lists.at("ini"), (Records{{"C:\\App\\a.ini", "S", "K", "v", "1", "1"}}));
  EXPECT_EQ(lists.at("fonts"), (Records{{"Font (TrueType)", "@$&%15\\f.ttf"}}));
  EXPECT_EQ(lists.at("servers"), (Records{{"C:\\App\\s.dll", "1"}}));
  EXPECT_EQ(lists.at("programs"), (Records{{"", "C:\\App\\cleanup.exe", "/q", "1", "0", "1"}}))
      << "the setup's own programs are not the removal's";
  EXPECT_EQ(lists.at("deletions"), (Records{{"2", "C:\\App\\cache"}}));
}

// A logged list replaces the package's table and resets its count. The two-field registry record
// doesn't fit the seven-field shape, leaving a count of 1. All logged programs belong to the
// removal, so the setup's run count drops to 0; otherwise the first of them would be taken for one
// of the setup's.
TEST(UninstallLogTest, TheRemovalTakesEachLoggedListInPlaceOfThePackages) {
  PackageTables tables = TablesWithEveryKind();
  UninstallLog log = Log({}, "C:\\App\\");
  log.Lists["registry"] = {{"1", "Software\\Old", "V", "", "0", "1", "1"}, {"too", "short"}};
  log.Lists["programs"] = {{"", "C:\\Old\\cleanup.exe", "", "1", "1", "0"}, {"", "C:\\App\\x.exe", "", "1", "0", "1"}};
  // Present but empty differs from absent: this empties the package's INI table, whereas
  // "deletions", which the log doesn't name, leaves the package's table in use.
  log.Lists["ini"] = {};
  UseLoggedLists(log, tables);

  EXPECT_EQ(tables.RegistryEntries, (std::vector<std::string>{"1", "Software\\Old", "V", "", "0", "1", "1"}));
  EXPECT_EQ(tables.Settings.Text(setting::RegistryEntryCount), "1") << "a record of another shape is left out";
  EXPECT_EQ(tables.RunEntries.size(), 2u * record::RunEntries);
  EXPECT_EQ(tables.Settings.Text(setting::SetupRunCount), "0");
  EXPECT_EQ(tables.Settings.Text(setting::UninstallRunCount), "2");
  EXPECT_TRUE(tables.IniEntries.empty());
  EXPECT_EQ(tables.Settings.Text(setting::IniEntryCount), "0");
  EXPECT_EQ(tables.UninstallDeletions, TablesWithEveryKind().UninstallDeletions) << "a kind the log lacks stays";
}

}  // namespace
}  // namespace setup
