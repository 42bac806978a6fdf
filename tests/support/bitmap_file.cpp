/*
 * Builds a 24-bit BMP in one zero-filled buffer, 54 bytes of headers and then the rows; header
 * fields that are not set stay zero.
 */
#include "bitmap_file.h"

#include "base/little_endian.h"

namespace test_support {

std::vector<uint8_t> BitmapFile(int width, int height, const std::function<COLORREF(int x, int y)>& color) {
  // Rows are padded to a multiple of four bytes, as the format requires: width 5 has 15 bytes of
  // pixels and a stride of 18 & ~3 = 16.
  const int stride = (width * 3 + 3) & ~3;
  const uint32_t bitsSize = static_cast<uint32_t>(stride * height);
  std::vector<uint8_t> file(54 + bitsSize, 0);
  auto put32 = [&file](size_t at, uint32_t v) { setup::WriteLittleEndian(&file[at], v); };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, static_cast<uint32_t>(file.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));  // bottom-up
  file[26] = 1;
  file[28] = 24;
  put32(34, bitsSize);
  for (int row = 0; row < height; ++row)
    for (int x = 0; x < width; ++x) {
      // Row 0 of the file is the bottom row of the picture.
      const COLORREF c = color(x, height - 1 - row);
      uint8_t* p = &file[54 + static_cast<size_t>(row) * stride + 3 * x];
      // The format stores blue first.
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  return file;
}

}  // namespace test_support
