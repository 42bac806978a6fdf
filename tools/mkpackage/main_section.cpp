/*
 * Turns a project into the bytes of the package's main section. FinalSettings comes first: it
 * copies the project's settings and overwrites the derived ones, such as list counts.
 * BuildMainSection then writes those settings, the lists, the languages and their texts as
 * zero-terminated strings. No lengths or list marks are written, so the counts in the settings
 * must match the records that follow.
 */
#include "main_section.h"

#include <string>

#include "package/check_transform.h"
#include "package/record_fields.h"
#include "package/text_index.h"

namespace setup::builder {
namespace {

// The text must hold no zero byte of its own, since zero is the only thing that separates one
// string from the next.
void Put(std::vector<uint8_t>& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
}

void PutRecords(std::vector<uint8_t>& out, const std::vector<Record>& records) {
  for (const Record& record : records)
    for (const std::string& field : record) Put(out, field);
}

}  // namespace

std::optional<std::string_view> DerivedSettingOrigin(int index) {
  // Count settings are recognised from the list descriptors, so a list described there needs no
  // case in the switch.
  for (const ListDescriptor& list : ListDescriptors())
    if (list.countSetting == index) return list.name;
  switch (index) {
    case setting::FileCount:
      return "files";
    case setting::LanguageCount:
      return "languages";
    case setting::SolidFileData:
      return "layout.kind";
    case setting::VolumeNamePattern:
      return "layout.namePattern";
    case setting::PackageCheckValue:
      return "the check value over settings 0..34";
    default:
      return std::nullopt;
  }
}

std::string WrittenText(const LanguageDefinition& language, int number) {
  // Numbers start at 1 and the array at 0; at() throws for a number outside the range.
  const std::string& text = language.texts.at(static_cast<size_t>(number - 1));
  const bool unnamed = number == text::UninstallerTitle && text.find(kProductNamePlaceholder) != std::string::npos;
  return unnamed ? std::string() : text;
}

SetupSettings FinalSettings(const PackageProject& project) {
  SetupSettings settings;
  for (int i = 0; i < setting::Count; ++i) settings.Set(i, project.settings[static_cast<size_t>(i)]);
  // Runs after the copy, so a count given by the project is replaced by the list's real size.
  for (const ListDescriptor& list : ListDescriptors())
    settings.Set(list.countSetting, std::to_string(project.List(list.id).size()));
  settings.Set(setting::FileCount, std::to_string(project.files.size()));
  settings.Set(setting::LanguageCount, std::to_string(project.languages.size()));
  const bool solid = project.layout.kind == FileLayoutKind::Solid;
  settings.Set(setting::SolidFileData, solid ? "1" : "0");
  settings.Set(setting::VolumeNamePattern, solid ? "" : project.layout.volumeNamePattern);
  // Computed from the settings object itself, so a change to any covered setting has to be made
  // before this line.
  settings.Set(setting::PackageCheckValue, PackageIntegrityValue(settings));
  return settings;
}

std::vector<uint8_t> BuildMainSection(const PackageProject& project, const SetupSettings& settings,
                                      const std::vector<Record>& fileRecords, std::optional<uint64_t> installedKiB) {
  std::vector<uint8_t> out;
  for (int i = 0; i < setting::Count; ++i) Put(out, settings.Text(i));
  PutRecords(out, project.List(ListId::RegistryValueRefs));
  // A copy, because the project is const and the size goes only into the output.
  std::vector<Record> registryEntries = project.List(ListId::RegistryEntries);
  // The value is replaced only if a size was given, the project marks a record for it, and that
  // index lies within the list.
  if (installedKiB && project.installedSizeRecord && *project.installedSizeRecord < registryEntries.size())
    registryEntries[*project.installedSizeRecord].at(field::registry_entry::ValueData) = std::to_string(*installedKiB);
  PutRecords(out, registryEntries);
  for (ListId id : {ListId::UninstallRegistryDeletions, ListId::FontEntries, ListId::ShortcutEntries})
    PutRecords(out, project.List(id));
  // There should be as many records as project.files, whose size FinalSettings wrote as FileCount.
  PutRecords(out, fileRecords);
  for (ListId id : {ListId::SetupRuns, ListId::UninstallRuns, ListId::IniEntries, ListId::UninstallDeletions,
                    ListId::ServerRegistrations})
    PutRecords(out, project.List(id));
  for (const LanguageDefinition& language : project.languages) {
    Record entry(record::LanguageList);
    entry[field::language::Name] = language.name;
    entry[field::language::Identifier] = std::to_string(language.identifier);
    PutRecords(out, {entry});
  }
  // Texts follow after the entries of all languages, grouped by language: with two languages, the
  // first one's texts 1 to 83, then the second's.
  for (const LanguageDefinition& language : project.languages)
    for (int number = 1; number <= kTextsPerLanguage; ++number) Put(out, WrittenText(language, number));
  return out;
}

}  // namespace setup::builder
