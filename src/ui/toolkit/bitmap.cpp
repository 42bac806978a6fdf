#include "ui/toolkit/bitmap.h"

#include <cstring>
#include <utility>
#include <vector>

#include "base/little_endian.h"
#include "base/system_library_win.h"

namespace setup::ui {

namespace {

constexpr int kMaxDimension = 16384;

template <typename T>
T ReadAt(std::span<const uint8_t> bytes, size_t at) {
  return ReadLittleEndian<T>(bytes.data() + at);
}

HBITMAP CreateTopDownDib(int width, int height, uint32_t** pixels) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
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
  if (!bitmap_) width_ = height_ = 0;
}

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
  constexpr size_t kFileHeader = 14;
  if (bytes.size() < kFileHeader + sizeof(BITMAPINFOHEADER) || bytes[0] != 'B' || bytes[1] != 'M') return std::nullopt;
  const uint32_t bitsOffset = ReadAt<uint32_t>(bytes, 10);
  const uint32_t headerSize = ReadAt<uint32_t>(bytes, kFileHeader);
  if (headerSize < sizeof(BITMAPINFOHEADER) || headerSize > bytes.size() - kFileHeader) return std::nullopt;
  const int32_t width = static_cast<int32_t>(ReadAt<uint32_t>(bytes, kFileHeader + 4));
  const int32_t rawHeight = static_cast<int32_t>(ReadAt<uint32_t>(bytes, kFileHeader + 8));
  const uint16_t bitCount = ReadAt<uint16_t>(bytes, kFileHeader + 14);
  const uint32_t compression = ReadAt<uint32_t>(bytes, kFileHeader + 16);
  const uint32_t colorsUsed = ReadAt<uint32_t>(bytes, kFileHeader + 32);
  if (width <= 0 || width > kMaxDimension || rawHeight == 0 || rawHeight < -kMaxDimension ||
      rawHeight > kMaxDimension)
    return std::nullopt;
  const int height = rawHeight < 0 ? -rawHeight : rawHeight;
  switch (bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return std::nullopt;
  }
  if (compression != BI_RGB && !(compression == BI_BITFIELDS && (bitCount == 16 || bitCount == 32)))
    return std::nullopt;

  size_t tableBytes = 0;
  if (bitCount <= 8) {
    const uint32_t maxColors = 1u << bitCount;
    tableBytes = 4 * static_cast<size_t>(colorsUsed == 0 || colorsUsed > maxColors ? maxColors : colorsUsed);
  } else if (compression == BI_BITFIELDS && headerSize == sizeof(BITMAPINFOHEADER)) {
    tableBytes = 12;
  }
  const size_t infoBytes = headerSize + tableBytes;
  if (infoBytes > bytes.size() - kFileHeader) return std::nullopt;
  const size_t stride = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
  const size_t bitsBytes = stride * static_cast<size_t>(height);
  if (bitsOffset > bytes.size() || bitsBytes > bytes.size() - bitsOffset) return std::nullopt;

  // The info block is copied so that it is aligned and so that a colour count larger than
  // the table really present cannot make GDI read past it.
  std::vector<uint32_t> info((infoBytes + 3) / 4);
  std::memcpy(info.data(), bytes.data() + kFileHeader, infoBytes);
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
  if (bitCount <= 8) header->biClrUsed = static_cast<DWORD>(tableBytes / 4);

  Bitmap result(width, height);
  if (!result.bitmap_) return std::nullopt;
  const WindowDC screen(nullptr);
  const int lines = SetDIBits(screen.Get(), result.bitmap_.Get(), 0, static_cast<UINT>(height), bytes.data() + bitsOffset,
                              reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
  if (lines == 0) return std::nullopt;
  return result;
}

COLORREF Bitmap::Pixel(int x, int y) const {
  if (!pixels_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  GdiFlush();
  const uint32_t bgr = pixels_[static_cast<size_t>(y) * width_ + x];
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
  static const auto transparentBlt = SystemProc<TransparentBltFn>("msimg32.dll", "TransparentBlt");
  if (transparentBlt) transparentBlt(target, x, y, width_, height_, source.Get(), 0, 0, width_, height_, transparent);
}

void Bitmap::StretchDraw(HDC target, const RECT& rect) const {
  if (!bitmap_) return;
  BitmapDC source(bitmap_.Get());
  const int previousMode = SetStretchBltMode(target, HALFTONE);
  SetBrushOrgEx(target, 0, 0, nullptr);
  StretchBlt(target, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source.Get(), 0, 0, width_,
             height_, SRCCOPY);
  SetStretchBltMode(target, previousMode);
}

BitmapDC::BitmapDC(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)), selection_(dc_.Get(), bitmap) {}

}  // namespace setup::ui
