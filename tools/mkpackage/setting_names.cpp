/*
 * Looks up settings in the runtime's own name table, by name or by index, with a linear search.
 */
#include "setting_names.h"

#include <algorithm>

namespace setup::builder {

std::span<const setting::Named> SettingNames() { return setting::kNamed; }

std::optional<int> SettingIndexByName(std::string_view name) {
  const auto names = SettingNames();
  const auto it = std::find_if(names.begin(), names.end(), [&](const setting::Named& s) { return s.Name == name; });
  if (it == names.end()) return std::nullopt;
  return it->Index;
}

std::string DefaultSettingValue(int index) {
  // Tested before the table, whose kind for this index could otherwise decide the value.
  if (index == setting::AllowedWindowsMask) return "255";
  const auto names = SettingNames();
  const auto it = std::find_if(names.begin(), names.end(), [&](const setting::Named& s) { return s.Index == index; });
  // An index not in the table ends up with "", as the end test comes before the dereference.
  return it != names.end() && it->Kind == setting::SettingKind::Number ? "0" : "";
}

}  // namespace setup::builder
