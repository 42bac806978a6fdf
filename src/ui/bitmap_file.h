#pragma once
// The layout of a Windows bitmap file ("BM" header) as the package supplies it: untrusted
// bytes, so every size and offset is checked against the bytes really there before the
// toolkit hands any of it to GDI.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace setup::ui {

inline constexpr size_t kBitmapFileHeaderSize = 14;
inline constexpr uint32_t kInfoHeaderSize = 40;       // BITMAPINFOHEADER
inline constexpr uint32_t kCompressionNone = 0;       // BI_RGB
inline constexpr uint32_t kCompressionBitFields = 3;  // BI_BITFIELDS
inline constexpr int32_t kMaxBitmapDimension = 16384;

struct BitmapFileLayout {
  int32_t Width = 0;
  int32_t Height = 0;  // always positive; the file's sign gives the row order
  uint16_t BitCount = 0;
  // The info header and the colour table (or the three masks) behind it, from offset 14.
  size_t InfoBytes = 0;
  uint32_t TableColors = 0;  // entries of the colour table that really follow the header
  size_t BitsOffset = 0;
  size_t BitsBytes = 0;  // rows of 4-byte aligned stride, all inside the file
};

// Empty when the bytes are not an uncompressed bitmap file of 1, 4, 8, 16, 24 or 32 bits per
// pixel whose header, table and pixel rows all lie inside `bytes`.
std::optional<BitmapFileLayout> ParseBitmapFile(std::span<const uint8_t> bytes);

}  // namespace setup::ui
