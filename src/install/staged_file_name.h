#pragma once
// The name of a file that a run writes beside its destination before it moves it into place
// (a replaced file, the uninstaller pair): "~inst-", eight lowercase hexadecimal digits and
// ".tmp". A killed run can leave one; a later run and the removal recognise it by this name.

#include <cstdint>
#include <string>

namespace setup {

std::string StagedFileName(uint32_t randomBits);

// Exactly that naming, nothing that merely resembles it.
bool IsStagedFileName(const std::string& name);

// The pattern FindFirstFile narrows a folder's listing with; IsStagedFileName decides.
inline constexpr char kStagedFilePattern[] = "~inst-*.tmp";

}  // namespace setup
