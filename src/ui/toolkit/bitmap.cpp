#include "ui/toolkit/bitmap.h"

#include <cstring>
#include <utility>
#include <vector>

#include "base/system_library_win.h"
#include "ui/bitmap_file.h"

namespace setup::ui {

namespace {

HBITMAP CreateTopDownDib(int width, int height, uint32_t** pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height stores the top row first, which the index calculation in Pixel relies on.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  *pixels = static_cast<uint32_t*>(bits);
  return bitmap;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width_(width), height_(height) {
  bitmap_.Reset(CreateTopDownDib(width, height, &pixels_));
  // A failed creation leaves an empty 0 by 0 bitmap, which FromFileBytes detects by its null
  // handle.
  if (!bitmap_) width_ = height_ = 0;
}

// The pixel memory belongs to the bitmap handle, so pointer and size move with it and the source
// is left empty.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : bitmap_(std::move(other.bitmap_)),
      pixels_(std::exchange(other.pixels_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  if (this != &other) {
    bitmap_ = std::move(other.bitmap_);
    pixels_ = std::exchange(other.pixels_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
  }
  return *this;
}

std::optional<Bitmap> Bitmap::FromFileBytes(std::span<const uint8_t> bytes) {
  const std::optional<BitmapFileLayout> layout = ParseBitmapFile(bytes);
  if (!layout) return std::nullopt;
  // The info block is copied so that it is aligned and so that a colour count larger than
  // the table really present cannot make GDI read past it.
  std::vector<uint32_t> info((layout->InfoBytes + 3) / 4);
  std::memcpy(info.data(), bytes.data() + kBitmapFileHeaderSize, layout->InfoBytes);
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
  if (layout->BitCount <= 8) header->biClrUsed = layout->TableColors;

  Bitmap result(layout->Width, layout->Height);
  if (!result.bitmap_) return std::nullopt;
  const WindowDC screen(nullptr);
  const int lines =
      SetDIBits(screen.Get(), result.bitmap_.Get(), 0, static_cast<UINT>(layout->Height),
                bytes.data() + layout->BitsOffset, reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
  if (lines == 0) return std::nullopt;
  return result;
}

COLORREF Bitmap::Pixel(int x, int y) const {
  // A position outside the picture gives 0, the same value as black.
  if (!pixels_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // GDI may still hold batched drawing; it must be finished before the memory is read directly.
  GdiFlush();
  const uint32_t bgr = pixels_[static_cast<size_t>(y) * width_ + x];
  // The stored order is the reverse of COLORREF: 0x00FF8000 gives red 255, green 128, blue 0,
  // which is COLORREF 0x000080FF.
  return RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
}

void Bitmap::Draw(HDC target, int x, int y) const {
  if (!bitmap_) return;
  BitmapDC source(bitmap_.Get());
  BitBlt(target, x, y, width_, height_, source.Get(), 0, 0, SRCCOPY);
}

void Bitmap::DrawTransparent(HDC target, int x, int y, COLORREF transparent) const {
  if (!bitmap_) return;
  BitmapDC source(bitmap_.Get());
  using TransparentBltFn = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);
  // Looked up once per process; where the function is not found, nothing is drawn.
  static const auto transparentBlt = SystemProc<TransparentBltFn>("msimg32.dll", "TransparentBlt");
  if (transparentBlt) transparentBlt(target, x, y, width_, height_, source.Get(), 0, 0, width_, height_, transparent);
}

void Bitmap::StretchDraw(HDC target, const RECT& rect) const {
  if (!bitmap_) return;
  BitmapDC source(bitmap_.Get());
  const int previousMode = SetStretchBltMode(target, HALFTONE);
  // HALFTONE requires the brush origin to be set after the mode is chosen, or the brush may be
  // misaligned.
  SetBrushOrgEx(target, 0, 0, nullptr);
  StretchBlt(target, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source.Get(), 0, 0, width_,
             height_, SRCCOPY);
  SetStretchBltMode(target, previousMode);
}

BitmapDC::BitmapDC(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)), selection_(dc_.Get(), bitmap) {}

}  // namespace setup::ui
