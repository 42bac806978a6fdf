#pragma once
// What the uninstaller takes from section [s] of its log and from the package's settings
// before the removal starts.

#include <cstddef>
#include <cstdint>
#include <string>

#include "package/settings.h"

namespace setup {

// Key "2" read as a number; an index outside 0..255 or past the package's languages gives
// language 0, so the texts shown always belong to a language of the package.
uint8_t UninstallLanguageIndex(const std::string& recorded, size_t languageCount);

// The removal's progress range: settings 20, 50, 45, 25, 93, 96 and 24 plus the number of
// logged paths, summed in 32 bits as the bar takes it.
int32_t RemovalProgressTotal(const SetupSettings& settings, int32_t loggedPaths);

}  // namespace setup
