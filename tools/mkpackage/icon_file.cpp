#include "icon_file.h"

namespace setup::builder {
namespace {

constexpr size_t kDirectorySize = 6;
constexpr size_t kEntrySize = 16;
constexpr uint16_t kIconType = 1;

uint32_t Little(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = value << 8 | b[at + static_cast<size_t>(i)];
  return value;
}

}  // namespace

std::optional<std::vector<IconImage>> ReadIconFile(const std::vector<uint8_t>& file) {
  if (file.size() < kDirectorySize || Little(file, 0, 2) != 0 || Little(file, 2, 2) != kIconType) return std::nullopt;
  const size_t count = Little(file, 4, 2);
  if (count == 0 || file.size() < kDirectorySize + count * kEntrySize) return std::nullopt;
  std::vector<IconImage> images;
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = kDirectorySize + i * kEntrySize;
    const uint64_t size = Little(file, entry + 8, 4);
    const uint64_t offset = Little(file, entry + 12, 4);
    if (size == 0 || offset + size > file.size()) return std::nullopt;
    IconImage image;
    image.width = file[entry];
    image.height = file[entry + 1];
    image.colourCount = file[entry + 2];
    image.planes = static_cast<uint16_t>(Little(file, entry + 4, 2));
    image.bitCount = static_cast<uint16_t>(Little(file, entry + 6, 2));
    image.bytes.assign(file.begin() + static_cast<ptrdiff_t>(offset),
                       file.begin() + static_cast<ptrdiff_t>(offset + size));
    images.push_back(std::move(image));
  }
  return images;
}

}  // namespace setup::builder
