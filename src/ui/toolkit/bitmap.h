#pragma once
// Bitmaps held as 32-bit top-down DIB sections, loaded from bitmap-file bytes that the
// package supplies (untrusted: every size is checked before use).

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>

#include "base/win_gdi.h"

namespace setup::ui {

class Bitmap {
 public:
  // An uninitialised (black) bitmap of that size.
  Bitmap(int width, int height);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  // Empty when the bytes are not a bitmap file this reader understands.
  static std::optional<Bitmap> FromFileBytes(std::span<const uint8_t> bytes);

  int Width() const { return width_; }
  int Height() const { return height_; }
  HBITMAP Handle() const { return bitmap_.Get(); }
  COLORREF Pixel(int x, int y) const;

  void Draw(HDC target, int x, int y) const;
  // Pixels of colour `transparent` are left out, so the target shows through.
  void DrawTransparent(HDC target, int x, int y, COLORREF transparent) const;
  void StretchDraw(HDC target, const RECT& rect) const;

 private:
  UniqueBitmap bitmap_;
  uint32_t* pixels_ = nullptr;
  int width_ = 0, height_ = 0;
};

// A memory device context with a bitmap selected into it for its lifetime.
class BitmapDC {
 public:
  explicit BitmapDC(HBITMAP bitmap);
  BitmapDC(const BitmapDC&) = delete;
  BitmapDC& operator=(const BitmapDC&) = delete;
  HDC Get() const { return dc_.Get(); }

 private:
  UniqueMemoryDC dc_;  // declared first, so the bitmap is deselected before the context goes
  SelectedObject selection_;
};

}  // namespace setup::ui
