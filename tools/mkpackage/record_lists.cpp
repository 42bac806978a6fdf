#include "record_lists.h"

#include <initializer_list>
#include <utility>

#include "package/record_fields.h"
#include "package/setting_index.h"

namespace setup::builder {
namespace {

using F = FieldDescriptor;
using K = FieldKind;
using C = CodeList;

// A record that leaves out a flag gets what a packager expects: values are replaced and
// removed again at uninstall, programs show normally and run after the installation.
constexpr F kRoot{"root", K::Coded, C::RegistryRoot, "", true};
// RegistryRoot is a mere filler here and in the flag and number fields: the code list counts for
// Coded fields alone, but it has to be written to reach the members after it.
constexpr F Needed(std::string_view name) { return {name, K::Text, C::RegistryRoot, "", true}; }
// A flag that counts as set when the record leaves it out; "overwrite": false is then needed to
// turn it off.
constexpr F kYes(std::string_view name) { return {name, K::Flag, C::RegistryRoot, "1"}; }

// Each descriptor goes to the index its shared field name gives; a list that names a field
// twice or leaves one out does not compile.
template <size_t N>
consteval std::array<F, N> Placed(std::initializer_list<std::pair<int, F>> fields) {
  std::array<F, N> placed{};
  std::array<bool, N> named{};
  if (fields.size() != N) throw "every field of the record once";
  for (const auto& [at, descriptor] : fields) {
    if (at < 0 || static_cast<size_t>(at) >= N || named[static_cast<size_t>(at)]) throw "a field named twice";
    named[static_cast<size_t>(at)] = true;
    placed[static_cast<size_t>(at)] = descriptor;
  }
  return placed;
}

namespace value_ref = field::registry_value_ref;
constexpr auto kValueRefFields = Placed<record::RegistryValueRefs>({{value_ref::RootCode, kRoot},
                                                                    {value_ref::KeyPath, Needed("key")},
                                                                    {value_ref::ValueName, {"valueName"}},
                                                                    {value_ref::DefaultText, {"default"}}});
namespace registry = field::registry_entry;
constexpr auto kRegistryFields =
    Placed<record::RegistryEntries>({{registry::RootCode, kRoot},
                                     {registry::Key, Needed("key")},
                                     {registry::ValueName, {"valueName"}},
                                     {registry::ValueData, {"data"}},
                                     {registry::ValueKind, {"kind", K::Coded, C::ValueKind, "0"}},
                                     {registry::Overwrite, kYes("overwrite")},
                                     {registry::RemoveAtUninstall, kYes("removeAtUninstall")}});
namespace registry_deletion = field::registry_deletion;
constexpr auto kRegistryDeletionFields =
    Placed<record::UninstallRegistryDeletions>({{registry_deletion::RootCode, kRoot},
                                                {registry_deletion::Key, Needed("key")},
                                                {registry_deletion::ValueName, {"valueName"}}});
constexpr auto kFontFields =
    Placed<record::FontEntries>({{field::font::Name, Needed("name")}, {field::font::File, Needed("file")}});
namespace shortcut = field::shortcut;
constexpr auto kShortcutFields =
    Placed<record::ShortcutEntries>({{shortcut::Kind, {"kind", K::Coded, C::ShortcutKind, "0"}},
                                     {shortcut::Name, Needed("name")},
                                     {shortcut::Target, Needed("target")},
                                     {shortcut::Arguments, {"arguments"}},
                                     {shortcut::Description, {"description"}},
                                     {shortcut::IconFile, {"iconFile"}},
                                     {shortcut::IconIndex, {"iconIndex", K::Number, C::RegistryRoot, "0"}},
                                     {shortcut::WorkingFolder, {"workingFolder"}}});
namespace run = field::run;
constexpr auto kRunFields = Placed<record::RunEntries>({{run::Note, {"note"}},
                                                        {run::Program, Needed("program")},
                                                        {run::Parameters, {"parameters"}},
                                                        {run::Show, {"show", K::Coded, C::ShowWindow, "1"}},
                                                        {run::Stage, {"stage", K::Coded, C::RunStage, "1"}},
                                                        {run::Wait, {"wait", K::Flag, C::RegistryRoot, "0"}}});
namespace ini = field::ini;
constexpr auto kIniFields = Placed<record::IniEntries>({{ini::File, Needed("file")},
                                                        {ini::Section, Needed("section")},
                                                        {ini::Key, Needed("key")},
                                                        {ini::Value, {"value"}},
                                                        {ini::Overwrite, kYes("overwrite")},
                                                        {ini::RemoveAtUninstall, kYes("removeAtUninstall")}});
constexpr auto kDeletionFields = Placed<record::UninstallDeletions>(
    {{field::deletion::Kind, {"kind", K::Coded, C::DeletionKind, "0"}}, {field::deletion::Path, Needed("path")}});
constexpr auto kServerFields = Placed<record::ServerRegistrations>(
    {{field::server::File, Needed("file")}, {field::server::UnregisterAtUninstall, kYes("unregister")}});

// The rows must stand in the order of ListId, because DescriptorOf uses the enumerator as an
// index: ShortcutEntries has the value 4 and is the fifth row. A new list needs an enumerator, a
// row at the same place and a higher kListCount.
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

// There is no range check, so `id` must be one of the enumerators.
const ListDescriptor& DescriptorOf(ListId id) { return kDescriptors[static_cast<size_t>(id)]; }

}  // namespace setup::builder
