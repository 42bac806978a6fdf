#pragma once
// The package's integrity value: a one-way transform over the byte sum of settings 0..34.
// The builder stores it as PackageCheckValue and the installation recomputes it, so both
// sides must use exactly these functions.

#include <string>
#include <string_view>

#include "package/settings.h"

namespace setup {

// One printable character (33..126) per input character; each depends on the characters
// before it, its position and the input length.
std::string CheckTransform(std::string_view text);

// CheckTransform of the decimal byte sum of settings 0..34.
std::string PackageIntegrityValue(const SetupSettings& settings);

}  // namespace setup
