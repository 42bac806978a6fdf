/*
 * Builds a bitmap file in memory from headers, an optional colour table and pixel rows, deriving
 * sizes and offsets from the arguments and leaving bytes it does not set at the filler 0x55.
 */
#include "bitmap_fixtures.h"

#include "base/little_endian.h"
#include "ui/bitmap_file.h"

namespace setup::test {

std::vector<uint8_t> BitmapFile(int32_t width, int32_t height, uint16_t bitCount) {
  const size_t table = bitCount <= 8 ? 4u << bitCount : 0;
  // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
  // words, 12 bytes.
  const size_t stride = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
  const size_t bitsOffset = ui::kBitmapFileHeaderSize + ui::kInfoHeaderSize + table;
  std::vector<uint8_t> bytes(bitsOffset + stride * static_cast<size_t>(height > 0 ? height : -height), 0x55);
  bytes[0] = 'B';
  bytes[1] = 'M';
  WriteLittleEndian(bytes.data() + 2, static_cast<uint32_t>(bytes.size()));
  WriteLittleEndian(bytes.data() + 10, static_cast<uint32_t>(bitsOffset));
  uint8_t* info = bytes.data() + ui::kBitmapFileHeaderSize;
  WriteLittleEndian(info, ui::kInfoHeaderSize);
  WriteLittleEndian(info + 4, width);
  WriteLittleEndian(info + 8, height);
  WriteLittleEndian(info + 12, uint16_t{1});
  WriteLittleEndian(info + 14, bitCount);
  WriteLittleEndian(info + 16, ui::kCompressionNone);
  // Zero colours used stands for the full table; the filler would claim an enormous one.
  WriteLittleEndian(info + 32, uint32_t{0});
  return bytes;
}

}  // namespace setup::test
