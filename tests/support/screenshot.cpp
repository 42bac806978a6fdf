/*
 * Copies a window's rectangle from the screen into a bitmap, unpacks it into an Image and writes
 * such an Image as a PNG file. A failed capture yields an Image of size 0, which SavePng refuses,
 * so the two can be chained and the failure shows in SavePng's result. The PNG is put together in
 * memory and written in one go.
 */
#include "screenshot.h"

#include <zlib.h>

#include "base/stream.h"
#include "base/win_gdi.h"
#include "ui/toolkit/bitmap.h"

namespace test_support {

using setup::ui::Bitmap;
using setup::ui::BitmapDC;

Image CaptureWindow(HWND hwnd) {
  Image image;
  RECT rect{};
  if (!GetWindowRect(hwnd, &rect)) return image;
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return image;

  Bitmap captured(width, height);
  if (!captured.Handle()) return image;
  {
    BitmapDC memory(captured.Handle());
    const setup::WindowDC screen(nullptr);
    // The source is the screen, not the window, so anything lying over the window is in the
    // picture too.
    BitBlt(memory.Get(), 0, 0, width, height, screen.Get(), rect.left, rect.top, SRCCOPY);
    // GDI may batch its calls; the flush completes the copy before the pixels are read.
    GdiFlush();
  }
  image.Width = width;
  image.Height = height;
  image.Pixels.reserve(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const COLORREF c = captured.Pixel(x, y);
      // COLORREF keeps red in its lowest byte, Image in its third: RGB(1, 2, 3) becomes 0x010203.
      image.Pixels.push_back(static_cast<uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c));
    }
  return image;
}

namespace {

// PNG stores numbers with the high byte first: 258 goes out as 0, 0, 1, 2.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length is written, because the CRC covers the type and the data but not the
  // length.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

}  // namespace

bool SavePng(const std::string& path, const Image& image) {
  if (image.Width <= 0 || image.Height <= 0) return false;
  // Rows of filter byte 0 followed by RGB triples.
  std::vector<uint8_t> raw;
  // One filter byte and three bytes per pixel: a row of 2 pixels takes 7 bytes.
  raw.reserve(static_cast<size_t>(image.Height) * (1 + 3 * static_cast<size_t>(image.Width)));
  for (int y = 0; y < image.Height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < image.Width; ++x) {
      const uint32_t pixel = image.Pixels[static_cast<size_t>(y) * image.Width + x];
      raw.push_back(static_cast<uint8_t>(pixel >> 16));
      raw.push_back(static_cast<uint8_t>(pixel >> 8));
      raw.push_back(static_cast<uint8_t>(pixel));
    }
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) return false;
  // compressBound gave only an upper limit; compress2 has since put the real length into
  // packedSize.
  packed.resize(packedSize);

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(image.Width));
  PutU32(header, static_cast<uint32_t>(image.Height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter choice, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  return setup::WriteWholeFile(path, png.data(), png.size());
}

}  // namespace test_support
