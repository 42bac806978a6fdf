#include "record_lists.h"

#include "package/package_layout.h"
#include "package/setting_index.h"

namespace setup::builder {
namespace {

using F = FieldDescriptor;
using K = FieldKind;
using C = CodeList;

// A record that leaves out a flag gets what a packager expects: values are replaced and
// removed again at uninstall, programs show normally and run after the installation.
constexpr F kRoot{"root", K::Coded, C::RegistryRoot, "", true};
constexpr F Needed(std::string_view name) { return {name, K::Text, C::RegistryRoot, "", true}; }
constexpr F kYes(std::string_view name) { return {name, K::Flag, C::RegistryRoot, "1"}; }

constexpr std::array<F, record::RegistryValueRefs> kValueRefFields = {
    {kRoot, Needed("key"), {"valueName"}, {"default"}}};
constexpr std::array<F, record::RegistryEntries> kRegistryFields = {{kRoot,
                                                                     Needed("key"),
                                                                     {"valueName"},
                                                                     {"data"},
                                                                     {"kind", K::Coded, C::ValueKind, "0"},
                                                                     kYes("overwrite"),
                                                                     kYes("removeAtUninstall")}};
constexpr std::array<F, record::UninstallRegistryDeletions> kRegistryDeletionFields = {
    {kRoot, Needed("key"), {"valueName"}}};
constexpr std::array<F, record::FontEntries> kFontFields = {{Needed("name"), Needed("file")}};
constexpr std::array<F, record::ShortcutEntries> kShortcutFields = {{{"kind", K::Coded, C::ShortcutKind, "0"},
                                                                     Needed("name"),
                                                                     Needed("target"),
                                                                     {"arguments"},
                                                                     {"description"},
                                                                     {"iconFile"},
                                                                     {"iconIndex", K::Number, C::RegistryRoot, "0"},
                                                                     {"workingFolder"}}};
constexpr std::array<F, record::RunEntries> kRunFields = {{{"note"},
                                                           Needed("program"),
                                                           {"parameters"},
                                                           {"show", K::Coded, C::ShowWindow, "1"},
                                                           {"stage", K::Coded, C::RunStage, "1"},
                                                           {"wait", K::Flag, C::RegistryRoot, "0"}}};
constexpr std::array<F, record::IniEntries> kIniFields = {
    {Needed("file"), Needed("section"), Needed("key"), {"value"}, kYes("overwrite"), kYes("removeAtUninstall")}};
constexpr std::array<F, record::UninstallDeletions> kDeletionFields = {
    {{"kind", K::Coded, C::DeletionKind, "0"}, Needed("path")}};
constexpr std::array<F, record::ServerRegistrations> kServerFields = {{Needed("file"), kYes("unregister")}};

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
