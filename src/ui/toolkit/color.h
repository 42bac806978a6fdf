#pragma once
// Colour values as the package stores them: 0x00BBGGRR, or, with the top bit set, the
// number of a system colour whose current value is meant.

#include <windows.h>

#include <cstdint>

namespace setup::ui {

inline constexpr uint32_t kSystemColorFlag = 0x80000000u;
inline constexpr uint32_t kWhite = 0x00FFFFFFu;

constexpr uint32_t SystemColor(int index) { return kSystemColorFlag | static_cast<uint32_t>(index); }

// The RGB value that a colour value stands for right now.
COLORREF ResolveColor(uint32_t value);

// A solid brush of that colour, shared and kept until the process ends (controls ask for
// their brush on every paint).
HBRUSH SolidBrushFor(uint32_t value);

}  // namespace setup::ui
