#pragma once
// The arithmetic of the two-colour gradients: one strip of colours, later stretched and tiled.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace setup::ui {

struct Rgb {
  uint8_t Red, Green, Blue;
  bool operator==(const Rgb&) const = default;
};

// 0x00BBGGRR as Windows keeps colours.
constexpr Rgb RgbOf(uint32_t colorRef) {
  return {static_cast<uint8_t>(colorRef), static_cast<uint8_t>(colorRef >> 8), static_cast<uint8_t>(colorRef >> 16)};
}

// Colour i of n is start + (end - start) * i / n per channel, truncated toward zero, so the
// last colour stops one step short of `end`.
std::vector<Rgb> GradientStrip(Rgb start, Rgb end, int length);

// The strip is stretched onto bands this thick, which are drawn across the other dimension.
inline constexpr int kGradientBandThickness = 32;

// Bands drawn to cover `extent` pixels across; the last one is cut off by the edge.
constexpr int GradientBandCount(int extent) { return extent / kGradientBandThickness + 1; }

}  // namespace setup::ui
