#pragma once
// The tokens that package texts carry for what only the target machine knows.

#include <string_view>

namespace setup {

// Followed by a two-character folder code: "@$&%04" is the installation folder.
inline constexpr std::string_view kPathMacroToken = "@$&%";

// In the volume name pattern, the first one stands for the volume number. 19 is no folder
// code, so the path-macro expansion turns it into nothing anywhere else.
inline constexpr std::string_view kVolumeNumberMacro = "@$&%19";
static_assert(kVolumeNumberMacro.starts_with(kPathMacroToken));

}  // namespace setup
