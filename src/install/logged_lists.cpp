#include "install/logged_lists.h"

#include <set>
#include <span>

#include "base/ascii_case.h"
#include "base/lenient_int.h"
#include "package/record_fields.h"
#include "package/record_view.h"
#include "package/setting_index.h"

namespace setup {
namespace {

constexpr int kEveryRecord = -1;
constexpr char kFlagSet[] = "1";

struct LoggedKind {
  const char* Section;
  std::vector<std::string> PackageTables::*List;
  int Fields;
  int CountSetting;
  int FlagField;  // a record is undone when this field is "1" (kEveryRecord: always)
  std::initializer_list<int> PathFields;
  std::initializer_list<int> OtherFields;  // together with the paths: what makes two records the same
};

// The programs to run at removal are told apart from the setup's by their place in the list.
constexpr char kProgramsSection[] = "programs";

namespace f = field;
const LoggedKind kKinds[] = {
    {"registry",
     &PackageTables::RegistryEntries,
     f::registry_entry::FieldCount,
     setting::RegistryEntryCount,
     f::registry_entry::RemoveAtUninstall,
     {},
     {f::registry_entry::RootCode, f::registry_entry::Key, f::registry_entry::ValueName}},
    {"registryDeletions",
     &PackageTables::UninstallRegistryDeletions,
     f::registry_deletion::FieldCount,
     setting::UninstallRegistryDeletionCount,
     kEveryRecord,
     {},
     {f::registry_deletion::RootCode, f::registry_deletion::Key, f::registry_deletion::ValueName}},
    {"ini",
     &PackageTables::IniEntries,
     f::ini::FieldCount,
     setting::IniEntryCount,
     f::ini::RemoveAtUninstall,
     {f::ini::File},
     {f::ini::Section, f::ini::Key}},
    {"fonts", &PackageTables::FontEntries, f::font::FieldCount, setting::FontCount, kEveryRecord, {f::font::File}, {}},
    {"servers",
     &PackageTables::ServerRegistrations,
     f::server::FieldCount,
     setting::ServerRegistrationCount,
     f::server::UnregisterAtUninstall,
     {f::server::File},
     {}},
    {kProgramsSection,
     &PackageTables::RunEntries,
     f::run::FieldCount,
     setting::UninstallRunCount,
     kEveryRecord,
     {f::run::Program},
     {f::run::Parameters, f::run::Stage}},
    {"deletions",
     &PackageTables::UninstallDeletions,
     f::deletion::FieldCount,
     setting::UninstallDeleteCount,
     kEveryRecord,
     {f::deletion::Path},
     {f::deletion::Kind}},
};

bool IsPrograms(const LoggedKind& kind) { return std::string_view(kind.Section) == kProgramsSection; }

RecordView RecordsOf(const PackageTables& tables, const LoggedKind& kind) {
  const std::vector<std::string>& list = tables.*kind.List;
  if (!IsPrograms(kind)) return RecordView(list, kind.Fields);
  return RecordView(list, kind.Fields, tables.Settings.OptionInt(setting::SetupRunCount),
                    tables.Settings.OptionInt(setting::UninstallRunCount));
}

const LoggedKind* KindOf(std::string_view section) {
  for (const LoggedKind& kind : kKinds)
    if (section == kind.Section) return &kind;
  return nullptr;
}

// What two records of one kind must share to be the same record; a record too short for its
// kind is its own.
std::string RecordKey(const LoggedKind& kind, const std::vector<std::string>& record, const TextFn& pathKey) {
  std::string key;
  auto field = [&](int f) { return static_cast<size_t>(f) < record.size() ? record[f] : std::string(); };
  for (const int f : kind.PathFields) key += pathKey(field(f)) + '\n';
  for (const int f : kind.OtherFields) key += AsciiUpperCase(field(f)) + '\n';
  return key;
}

template <typename Item, typename KeyFn>
std::vector<Item> Joined(const std::vector<Item>& first, const std::vector<Item>& then, const KeyFn& keyOf) {
  std::vector<Item> joined;
  std::set<std::string> seen;
  for (const auto* items : {&first, &then})
    for (const Item& item : *items)
      if (seen.insert(keyOf(item)).second) joined.push_back(item);
  return joined;
}

}  // namespace

std::map<std::string, std::vector<std::vector<std::string>>, std::less<>> ListsToLog(const PackageTables& tables,
                                                                                     const TextFn& expand) {
  std::map<std::string, std::vector<std::vector<std::string>>, std::less<>> lists;
  for (const LoggedKind& kind : kKinds) {
    const RecordView records = RecordsOf(tables, kind);
    auto& logged = lists[kind.Section];
    for (size_t r = 0; r < records.Count(); ++r) {
      if (kind.FlagField != kEveryRecord && ParseLenientInt(records.Field(r, kind.FlagField)) != 1) continue;
      std::vector<std::string> fields;
      for (int f = 0; f < kind.Fields; ++f) fields.push_back(expand(records.Field(r, f)));
      if (kind.FlagField != kEveryRecord) fields[kind.FlagField] = kFlagSet;
      logged.push_back(std::move(fields));
    }
  }
  return lists;
}

UninstallLog MergeUninstallLogs(const UninstallLog& newer, const UninstallLog& earlier, const TextFn& pathKey) {
  UninstallLog merged;
  merged.InstallDir = newer.InstallDir;
  merged.LanguageIndex = newer.LanguageIndex;
  merged.Paths = Joined(newer.Paths, earlier.Paths, pathKey);
  const std::vector<std::vector<std::string>> none;
  auto listOf = [&](const UninstallLog& log, std::string_view section) -> const auto& {
    const auto found = log.Lists.find(section);
    return found != log.Lists.end() ? found->second : none;
  };
  for (const LoggedKind& kind : kKinds) {
    if (!newer.Lists.contains(kind.Section) && !earlier.Lists.contains(kind.Section)) continue;
    merged.Lists[kind.Section] =
        Joined(listOf(newer, kind.Section), listOf(earlier, kind.Section),
               [&](const std::vector<std::string>& record) { return RecordKey(kind, record, pathKey); });
  }
  // A list of a kind this runtime does not know (a later runtime's) is carried as it stands.
  for (const auto& [section, records] : earlier.Lists)
    if (!KindOf(section) && !merged.Lists.contains(section)) merged.Lists[section] = records;
  return merged;
}

void UseLoggedLists(const UninstallLog& log, PackageTables& tables) {
  for (const LoggedKind& kind : kKinds) {
    const auto logged = log.Lists.find(kind.Section);
    if (logged == log.Lists.end()) continue;
    std::vector<std::string> list;
    size_t count = 0;
    for (const std::vector<std::string>& record : logged->second) {
      if (record.size() != static_cast<size_t>(kind.Fields)) continue;  // not written by this runtime
      list.insert(list.end(), record.begin(), record.end());
      ++count;
    }
    tables.*kind.List = std::move(list);
    tables.Settings.Set(kind.CountSetting, std::to_string(count));
    if (IsPrograms(kind)) tables.Settings.Set(setting::SetupRunCount, "0");
  }
}

}  // namespace setup
