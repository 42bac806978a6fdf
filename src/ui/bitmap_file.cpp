#include "ui/bitmap_file.h"

#include "base/little_endian.h"

namespace setup::ui {

std::optional<BitmapFileLayout> ParseBitmapFile(std::span<const uint8_t> bytes) {
  if (bytes.size() < kBitmapFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const uint8_t* info = bytes.data() + kBitmapFileHeaderSize;
  const uint32_t bitsOffset = ReadLittleEndian<uint32_t>(bytes.data() + 10);
  const uint32_t headerSize = ReadLittleEndian<uint32_t>(info);
  if (headerSize < kInfoHeaderSize || headerSize > bytes.size() - kBitmapFileHeaderSize) return std::nullopt;
  const auto width = ReadLittleEndian<int32_t>(info + 4);
  const auto rawHeight = ReadLittleEndian<int32_t>(info + 8);
  const auto bitCount = ReadLittleEndian<uint16_t>(info + 14);
  const auto compression = ReadLittleEndian<uint32_t>(info + 16);
  const auto colorsUsed = ReadLittleEndian<uint32_t>(info + 32);
  // Compared before negating, so the most negative height cannot overflow.
  if (width <= 0 || width > kMaxBitmapDimension || rawHeight == 0 || rawHeight < -kMaxBitmapDimension ||
      rawHeight > kMaxBitmapDimension)
    return std::nullopt;
  switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      return std::nullopt;
  }
  if (compression != kCompressionNone && !(compression == kCompressionBitFields && (bitCount == 16 || bitCount == 32)))
    return std::nullopt;

  BitmapFileLayout layout;
  layout.Width = width;
  layout.Height = rawHeight < 0 ? -rawHeight : rawHeight;
  layout.BitCount = bitCount;
  size_t tableBytes = 0;
  if (bitCount <= 8) {
    const uint32_t maxColors = 1u << bitCount;
    layout.TableColors = colorsUsed == 0 || colorsUsed > maxColors ? maxColors : colorsUsed;
    tableBytes = 4 * static_cast<size_t>(layout.TableColors);
  } else if (compression == kCompressionBitFields && headerSize == kInfoHeaderSize) {
    tableBytes = 12;  // the three masks follow a plain info header
  }
  layout.InfoBytes = headerSize + tableBytes;
  if (layout.InfoBytes > bytes.size() - kBitmapFileHeaderSize) return std::nullopt;
  // At most 16384 × 32 bits per row and 16384 rows: no overflow in size_t of 32 bits.
  const size_t stride = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
  layout.BitsBytes = stride * static_cast<size_t>(layout.Height);
  if (bitsOffset > bytes.size() || layout.BitsBytes > bytes.size() - bitsOffset) return std::nullopt;
  layout.BitsOffset = bitsOffset;
  return layout;
}

}  // namespace setup::ui
