#pragma once
// The settings by the names the runtime's code knows them by, so a project file can name a
// setting instead of giving its number.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "package/setting_index.h"

namespace setup::builder {

std::span<const setting::Named> SettingNames();
std::optional<int> SettingIndexByName(std::string_view name);
// The text a setting holds when the project does not give it: "0" for numbers and flags (a
// flag is set by anything but "0"), "" for texts and for indices without a name; the mask of
// allowed Windows versions allows every version, since a mask of 0 refuses them all.
std::string DefaultSettingValue(int index);

}  // namespace setup::builder
