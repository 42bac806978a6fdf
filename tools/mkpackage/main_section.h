#pragma once
// The main section: the 121 settings as they go into the package, then every list in the
// order the runtime reads them, each string closed by a zero byte.

#include <optional>
#include <string_view>
#include <vector>

#include "package_project.h"

namespace setup::builder {

// Stands for the product's name in the text UninstallerTitle. A text that still holds it
// when the package is written (no product gave the name) is written empty, so the runtime
// shows the setting UninstallTitle instead.
inline constexpr std::string_view kProductNamePlaceholder = "{product}";

// Text `number` (1..83) of the language as the package holds it.
std::string WrittenText(const LanguageDefinition& language, int number);

// Settings the builder fills itself, and from what; nullopt for those the project gives.
std::optional<std::string_view> DerivedSettingOrigin(int index);

// The project's settings with every derived one filled in; the check value comes last, over
// the final settings 0..34.
SetupSettings FinalSettings(const PackageProject& project);

// `fileRecords` are the FileEntries records, their time stamps already resolved;
// `installedKiB`, when given, is the data of the project's installed-size registry value.
std::vector<uint8_t> BuildMainSection(const PackageProject& project, const SetupSettings& settings,
                                      const std::vector<Record>& fileRecords,
                                      std::optional<uint64_t> installedKiB = std::nullopt);

}  // namespace setup::builder
