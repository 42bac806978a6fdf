#pragma once
// The main section: the 121 settings as they go into the package, then every list in the
// order the runtime reads them, each string closed by a zero byte.

#include <optional>
#include <string_view>
#include <vector>

#include "package_project.h"

namespace setup::builder {

// Settings the builder fills itself, and from what; nullopt for those the project gives.
std::optional<std::string_view> DerivedSettingOrigin(int index);

// The project's settings with every derived one filled in; the check value comes last, over
// the final settings 0..34.
SetupSettings FinalSettings(const PackageProject& project);

// `fileRecords` are the FileEntries records, their time stamps already resolved.
std::vector<uint8_t> BuildMainSection(const PackageProject& project, const SetupSettings& settings,
                                      const std::vector<Record>& fileRecords);

}  // namespace setup::builder
