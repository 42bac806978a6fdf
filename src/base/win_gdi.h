#pragma once
// Owning wrappers for GDI objects, icons and device contexts, and for an object selected into a
// device context: each undoes what it did exactly once, when it goes out of scope, so no
// early return leaks a bitmap or leaves a context holding a deleted object.

#include <windows.h>

#include "base/win_handles.h"

namespace setup {

// Bitmaps, fonts and brushes (the objects DeleteObject frees), icons and memory device
// contexts.
using UniqueBitmap = UniqueWinHandle<NullIsEmptyTraits<HBITMAP, &DeleteObject>>;
using UniqueFont = UniqueWinHandle<NullIsEmptyTraits<HFONT, &DeleteObject>>;
using UniqueBrush = UniqueWinHandle<NullIsEmptyTraits<HBRUSH, &DeleteObject>>;
using UniqueIcon = UniqueWinHandle<NullIsEmptyTraits<HICON, &DestroyIcon>>;
using UniqueMemoryDC = UniqueWinHandle<NullIsEmptyTraits<HDC, &DeleteDC>>;

// A window's device context, given back to that window; the null window is the screen.
class WindowDC {
 public:
  explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDC() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDC(const WindowDC&) = delete;
  WindowDC& operator=(const WindowDC&) = delete;

  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

// The device context of one WM_PAINT, from BeginPaint to EndPaint.
class PaintDC {
 public:
  explicit PaintDC(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintDC() { EndPaint(window_, &paint_); }
  PaintDC(const PaintDC&) = delete;
  PaintDC& operator=(const PaintDC&) = delete;

  HDC Get() const { return dc_; }
  // The part of the window that needs painting.
  const RECT& Invalid() const { return paint_.rcPaint; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// An object selected into a device context while the wrapper lives; the object it replaced
// goes back in afterwards, so the context never ends holding one that is freed first.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~SelectedObject() {
    if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace setup
