#include "ui/draw_gradient.h"

#include <algorithm>
#include <vector>

#include "ui/gradient.h"
#include "ui/toolkit/bitmap.h"
#include "ui/toolkit/color.h"

namespace setup::ui {

namespace {

// A 24-bit DIB of the strip's colours: length x 1 or 1 x length.
UniqueBitmap CreateStripBitmap(const std::vector<Rgb>& strip, bool vertical) {
  const int length = static_cast<int>(strip.size());
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = vertical ? 1 : length;
  // A negative height stores the rows from top to bottom, so the first colour is the top one. With
  // a positive height a vertical gradient would stand on its head.
  info.bmiHeader.biHeight = vertical ? -length : -1;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // Without a bitmap there is no pixel memory either, so nothing may be written.
  if (!bitmap) return bitmap;
  auto* bytes = static_cast<uint8_t*>(bits);
  // Rows are padded to four bytes: a vertical strip has one pixel and one pad byte per row.
  const size_t step = vertical ? 4 : 3;
  for (int i = 0; i < length; ++i) {
    uint8_t* pixel = bytes + step * static_cast<size_t>(i);
    // A 24-bit pixel is stored as blue, green, red.
    pixel[0] = strip[i].Blue;
    pixel[1] = strip[i].Green;
    pixel[2] = strip[i].Red;
  }
  return bitmap;
}

}  // namespace

void DrawGradient(HDC target, int width, int height, uint32_t startColor, uint32_t endColor, bool vertical) {
  const int length = vertical ? height : width;
  if (width <= 0 || height <= 0) return;
  const std::vector<Rgb> strip = GradientStrip(RgbOf(ResolveColor(startColor)), RgbOf(ResolveColor(endColor)), length);
  const UniqueBitmap stripBitmap = CreateStripBitmap(strip, vertical);
  if (!stripBitmap) return;

  const int bandWidth = vertical ? kGradientBandThickness : width;
  const int bandHeight = vertical ? height : kGradientBandThickness;
  const UniqueBitmap bandBitmap(CreateCompatibleBitmap(target, bandWidth, bandHeight));
  {
    BitmapDC band(bandBitmap.Get());
    BitmapDC source(stripBitmap.Get());
    SetStretchBltMode(band.Get(), HALFTONE);
    SetBrushOrgEx(band.Get(), 0, 0, nullptr);
    StretchBlt(band.Get(), 0, 0, bandWidth, bandHeight, source.Get(), 0, 0, vertical ? 1 : length,
               vertical ? length : 1, SRCCOPY);
    const int bands = GradientBandCount(vertical ? width : height);
    for (int k = 0; k < bands; ++k) {
      const int x = vertical ? kGradientBandThickness * k : 0;
      const int y = vertical ? 0 : kGradientBandThickness * k;
      // The band is cut off by the rectangle's edge.
      BitBlt(target, x, y, std::min(bandWidth, width - x), std::min(bandHeight, height - y), band.Get(), 0, 0, SRCCOPY);
    }
  }
}

}  // namespace setup::ui
