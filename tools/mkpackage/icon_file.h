#pragma once
// An .ico file: a directory of images, which a program's resources hold as one icon group
// and one icon resource per image.

#include <cstdint>
#include <optional>
#include <vector>

namespace setup::builder {

struct IconImage {
  uint8_t width = 0, height = 0, colourCount = 0;
  uint16_t planes = 0, bitCount = 0;
  std::vector<uint8_t> bytes;
};

// nullopt when the bytes are not a well-formed .ico file with at least one image.
std::optional<std::vector<IconImage>> ReadIconFile(const std::vector<uint8_t>& file);
inline bool IsIconFile(const std::vector<uint8_t>& file) { return ReadIconFile(file).has_value(); }

}  // namespace setup::builder
