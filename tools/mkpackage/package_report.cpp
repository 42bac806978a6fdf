#include "package_report.h"

#include <sstream>

#include "ansi_text.h"
#include "base/lenient_int.h"
#include "file_time.h"
#include "folder_names.h"
#include "named_values.h"
#include "package/language_identity.h"
#include "package/record_fields.h"
#include "package/setting_index.h"
#include "record_lists.h"
#include "setting_names.h"

namespace setup::builder {
namespace {

constexpr std::string_view kMacroStart = "@$&%";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "@$&%04\readme.txt" as "{app}\readme.txt", in UTF-8.
std::string Shown(std::string_view ansi) {
  std::string text;
  for (size_t i = 0; i < ansi.size(); ++i) {
    if (ansi.substr(i).starts_with(kMacroStart) && i + 5 < ansi.size() && IsDigit(ansi[i + 4]) &&
        IsDigit(ansi[i + 5])) {
      const int code = (ansi[i + 4] - '0') * 10 + (ansi[i + 5] - '0');
      std::string name;
      for (const FolderName& folder : FolderNames())
        if (folder.code == code || folder.code + 40 == code)
          name = std::string(folder.name) + (folder.code == code ? "" : ":short");
      if (code >= 81) name = "reg:" + std::to_string(code - 81);
      if (!name.empty()) {
        text += "{" + name + "}";
        i += 5;
        continue;
      }
    }
    text += ansi[i];
  }
  return Windows1252ToUtf8(text);
}

std::string SectionKind(uint8_t type) {
  switch (type) {
    case section::SplashBitmap:
      return "splash";
    case section::BannerImage:
      return "banner";
    case section::SideImage:
      return "side";
    case section::BackgroundBitmap:
      return "background";
    case section::PageImage7:
      return "folderIcon";
    case section::PageImage8:
      return "shortcutIcon";
    case section::IntegrityMarker:
      return "integrityMarker";
    case section::LicenseDocument:
      return "license";
    case section::InfoDocument:
      return "info";
    case section::LauncherImage:
      return "launcher";
    default:
      return "";
  }
}

std::string CodeName(CodeList list, const std::string& stored) {
  for (const NamedCode& code : NamedCodes(list))
    if (std::to_string(code.code) == stored) return std::string(code.name);
  return stored;
}

const std::vector<std::string>& TableOf(const PackageTables& tables, ListId id) {
  switch (id) {
    case ListId::RegistryEntries:
      return tables.RegistryEntries;
    case ListId::UninstallRegistryDeletions:
      return tables.UninstallRegistryDeletions;
    case ListId::FontEntries:
      return tables.FontEntries;
    case ListId::ShortcutEntries:
      return tables.ShortcutEntries;
    case ListId::IniEntries:
      return tables.IniEntries;
    case ListId::UninstallDeletions:
      return tables.UninstallDeletions;
    case ListId::ServerRegistrations:
      return tables.ServerRegistrations;
    default:
      return tables.RunEntries;
  }
}

ReportJson Lists(const PackageTables& tables) {
  ReportJson lists = ReportJson::object();
  const size_t setupRuns = static_cast<size_t>(std::max(0, tables.Settings.OptionInt(setting::SetupRunCount)));
  for (const ListDescriptor& list : ListDescriptors()) {
    if (list.id == ListId::RegistryValueRefs) continue;  // resolved at start-up, only defaults are kept
    const std::vector<std::string>& table = TableOf(tables, list.id);
    const size_t fields = list.fields.size();
    size_t first = 0, last = table.size() / fields;
    if (list.id == ListId::SetupRuns) last = std::min(last, setupRuns);
    if (list.id == ListId::UninstallRuns) first = std::min(last, setupRuns);
    ReportJson records = ReportJson::array();
    for (size_t r = first; r < last; ++r) {
      ReportJson record = ReportJson::object();
      for (size_t f = 0; f < fields; ++f) {
        const FieldDescriptor& field = list.fields[f];
        const std::string& value = table[r * fields + f];
        record[std::string(field.name)] = field.kind == FieldKind::Coded ? CodeName(field.codes, value) : Shown(value);
      }
      records.push_back(std::move(record));
    }
    if (!records.empty()) lists[std::string(list.name)] = std::move(records);
  }
  return lists;
}

}  // namespace

std::string FileTimeText(int64_t fileTime) {
  // Days to a civil date (proleptic Gregorian), for times from 1970 on.
  const int64_t seconds = (fileTime - kUnixEpochAsFileTime) / 10000000;
  if (fileTime < kUnixEpochAsFileTime) return std::to_string(fileTime);
  const int64_t days = seconds / 86400, rest = seconds % 86400;
  const int64_t z = days + 719468, era = z / 146097, doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1, month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yoe + era * 400 + (month <= 2);
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ", static_cast<long long>(year),
                static_cast<long long>(month), static_cast<long long>(day), static_cast<long long>(rest / 3600),
                static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
  return text;
}

ReportJson PackageReport(const std::string& path, const OpenedPackage* opened, const std::vector<uint64_t>& fileSizes,
                         const PackageVerdict& verdict) {
  ReportJson report;
  report["file"] = path;
  report["verdict"] = verdict.intact ? "intact" : "damaged: " + verdict.reason;
  if (!opened) return report;
  const SetupPackage& package = opened->package;
  report["kind"] = package.Trailer.Marker == kSetupMarker ? "setup" : "uninstaller";
  report["size"] = opened->fileSize;
  report["signed"] = opened->packageEnd < opened->fileSize;
  report["integrityRecord"] = package.Integrity.has_value();
  report["integrityVersion"] = package.Integrity ? ReportJson(package.Integrity->Version()) : ReportJson(nullptr);
  report["layout"] = opened->solid ? "solid" : "volumes";

  ReportJson settings = ReportJson::object();
  for (int i = 0; i < setting::Count; ++i) {
    const std::string value = package.Tables.Settings.Text(i);
    if (value.empty() || value == DefaultSettingValue(i)) continue;
    std::string name = std::to_string(i);
    for (const setting::Named& named : SettingNames())
      if (named.Index == i) name = std::string(named.Name);
    settings[name] = Shown(value);
  }
  report["settings"] = std::move(settings);

  ReportJson languages = ReportJson::array();
  const auto& list = package.Tables.LanguageList;
  for (size_t i = 0; i + 1 < list.size(); i += record::LanguageList) {
    // Each language's name is stored in its own code page, as the runtime's language list shows it.
    const int32_t id = ParseLenientInt(list[i + 1]);
    const int codePage = AnsiCodePageOfLanguage(id).value_or(1252);
    languages.push_back({{"name", CodePageToUtf8(list[i], codePage)}, {"id", id}});
  }
  report["languages"] = std::move(languages);

  ReportJson sections = ReportJson::array();
  for (const ReadSectionBody& section : opened->sections)
    sections.push_back({{"type", section.type}, {"kind", SectionKind(section.type)}, {"size", section.body.size()}});
  report["sections"] = std::move(sections);

  ReportJson files = ReportJson::array();
  const auto& entries = package.Tables.FileEntries;
  for (size_t i = 0; i + record::FileEntries <= entries.size(); i += record::FileEntries) {
    const size_t index = i / record::FileEntries;
    ReportJson file;
    file["destination"] = Shown(entries[i]);
    file["size"] = index < fileSizes.size() ? ReportJson(fileSizes[index]) : ReportJson(nullptr);
    file["existing"] = CodeName(CodeList::ExistingMode, entries[i + 1]);
    file["time"] = FileTimeText(ParseLenientInt64(entries[i + 2]));
    file["record"] = entries[i + 3] == "1";
    files.push_back(std::move(file));
  }
  report["files"] = std::move(files);
  report["lists"] = Lists(package.Tables);
  return report;
}

std::string ReportText(const ReportJson& report) {
  std::ostringstream text;
  const auto value = [](const ReportJson& v) { return v.is_string() ? v.get<std::string>() : v.dump(); };
  text << report["file"].get<std::string>() << ": " << report["verdict"].get<std::string>() << "\n";
  if (!report.contains("kind")) return text.str();
  text << "kind: " << value(report["kind"]) << ", " << value(report["size"]) << " bytes"
       << (report["signed"].get<bool>() ? ", signed" : "") << ", " << value(report["layout"]) << " layout, "
       << (report["integrityRecord"].get<bool>()
               ? "with an integrity record of version " + value(report["integrityVersion"])
               : std::string("without an integrity record"))
       << "\n";
  text << "settings:\n";
  for (const auto& [name, setting] : report["settings"].items()) text << "  " << name << ": " << value(setting) << "\n";
  text << "languages:\n";
  for (const auto& language : report["languages"])
    text << "  " << value(language["name"]) << " (" << value(language["id"]) << ")\n";
  text << "sections:\n";
  for (const auto& section : report["sections"])
    text << "  " << value(section["type"]) << (section["kind"] == "" ? "" : " " + value(section["kind"])) << ": "
         << value(section["size"]) << " bytes\n";
  text << "files (" << report["files"].size() << "):\n";
  for (const auto& file : report["files"])
    text << "  " << value(file["destination"]) << "  " << (file["size"].is_null() ? "?" : value(file["size"]))
         << " bytes  " << value(file["existing"]) << "  " << value(file["time"])
         << (file["record"].get<bool>() ? "" : "  not recorded") << "\n";
  for (const auto& [name, records] : report["lists"].items()) {
    text << name << " (" << records.size() << "):\n";
    for (const auto& record : records) {
      text << " ";
      for (const auto& [field, v] : record.items())
        if (v != "") text << " " << field << "=" << value(v);
      text << "\n";
    }
  }
  return text.str();
}

}  // namespace setup::builder
