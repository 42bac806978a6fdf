#include "record_lists.h"

#include "package/package_layout.h"
#include "package/setting_index.h"

namespace setup::builder {
namespace {

using Fields = std::string_view;

constexpr std::array<Fields, record::RegistryValueRefs> kValueRefFields = {"root", "key", "valueName", "default"};
constexpr std::array<Fields, record::RegistryEntries> kRegistryFields = {
    "root", "key", "valueName", "data", "kind", "overwrite", "removeAtUninstall"};
constexpr std::array<Fields, record::UninstallRegistryDeletions> kRegistryDeletionFields = {"root", "key", "valueName"};
constexpr std::array<Fields, record::FontEntries> kFontFields = {"name", "file"};
constexpr std::array<Fields, record::ShortcutEntries> kShortcutFields = {
    "kind", "name", "target", "arguments", "description", "iconFile", "iconIndex", "workingFolder"};
constexpr std::array<Fields, record::RunEntries> kRunFields = {"note", "program", "parameters",
                                                               "show", "stage",   "wait"};
constexpr std::array<Fields, record::IniEntries> kIniFields = {"file",  "section",   "key",
                                                               "value", "overwrite", "removeAtUninstall"};
constexpr std::array<Fields, record::UninstallDeletions> kDeletionFields = {"kind", "path"};
constexpr std::array<Fields, record::ServerRegistrations> kServerFields = {"file", "unregister"};

const std::array<ListDescriptor, kListCount> kDescriptors = {{
    {ListId::RegistryValueRefs, "registryValueRefs", setting::RegistryValueCount, kValueRefFields},
    {ListId::RegistryEntries, "registryEntries", setting::RegistryEntryCount, kRegistryFields},
    {ListId::UninstallRegistryDeletions, "uninstallRegistryDeletions", setting::UninstallRegistryDeletionCount,
     kRegistryDeletionFields},
    {ListId::FontEntries, "fonts", setting::FontCount, kFontFields},
    {ListId::ShortcutEntries, "shortcuts", setting::ShortcutCount, kShortcutFields},
    {ListId::SetupRuns, "setupRuns", setting::SetupRunCount, kRunFields},
    {ListId::UninstallRuns, "uninstallRuns", setting::UninstallRunCount, kRunFields},
    {ListId::IniEntries, "iniEntries", setting::IniEntryCount, kIniFields},
    {ListId::UninstallDeletions, "uninstallDeletions", setting::UninstallDeleteCount, kDeletionFields},
    {ListId::ServerRegistrations, "serverRegistrations", setting::ServerRegistrationCount, kServerFields},
}};

}  // namespace

const std::array<ListDescriptor, kListCount>& ListDescriptors() { return kDescriptors; }

const ListDescriptor& DescriptorOf(ListId id) { return kDescriptors[static_cast<size_t>(id)]; }

}  // namespace setup::builder
