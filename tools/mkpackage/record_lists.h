#pragma once
// The string lists of the main section that a project fills record by record, with the
// setting that carries each list's record count and the names of the record fields.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "named_values.h"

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

// What a field holds, which decides what the project file may give for it.
enum class FieldKind {
  Text,    // folder names replaced, stored in the ANSI code page
  Flag,    // true / false, stored as "1" / "0"
  Number,  // an integer
  Coded,   // a name of `codes` or its number
};

struct FieldDescriptor {
  std::string_view name;
  FieldKind kind = FieldKind::Text;
  CodeList codes = CodeList::RegistryRoot;  // Coded fields only
  std::string_view absent = "";             // stored when a record leaves the field out
  bool required = false;                    // a record must give it
};

struct ListDescriptor {
  ListId id;
  std::string_view name;  // the project file's key
  int countSetting;
  std::span<const FieldDescriptor> fields;
};

const std::array<ListDescriptor, kListCount>& ListDescriptors();
const ListDescriptor& DescriptorOf(ListId id);

}  // namespace setup::builder
