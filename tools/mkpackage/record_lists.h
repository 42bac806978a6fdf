#pragma once
// The string lists of the main section that a project fills record by record, with the
// setting that carries each list's record count and the names of the record fields.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace setup::builder {

using Record = std::vector<std::string>;

// In main-section order. The run entries are one list in the package: the setup's records
// first, then the uninstaller's, each group counted by its own setting.
enum class ListId : size_t {
  RegistryValueRefs,
  RegistryEntries,
  UninstallRegistryDeletions,
  FontEntries,
  ShortcutEntries,
  SetupRuns,
  UninstallRuns,
  IniEntries,
  UninstallDeletions,
  ServerRegistrations,
};
inline constexpr size_t kListCount = 10;

struct ListDescriptor {
  ListId id;
  std::string_view name;  // the project file's key
  int countSetting;
  std::span<const std::string_view> fields;
};

const std::array<ListDescriptor, kListCount>& ListDescriptors();
const ListDescriptor& DescriptorOf(ListId id);

}  // namespace setup::builder
