/*
 * Resolves stored colour values and hands out cached brushes for them.
 */
#include "ui/toolkit/color.h"

#include <map>

#include "base/win_gdi.h"

namespace setup::ui {

COLORREF ResolveColor(uint32_t value) {
  if (value & kSystemColorFlag) return GetSysColor(static_cast<int>(value & 0xFF));
  return value & 0x00FFFFFFu;
}

namespace {

class BrushCache {
 public:
  HBRUSH Get(COLORREF color) {
    auto [it, inserted] = brushes_.try_emplace(color);
    if (inserted) it->second.Reset(CreateSolidBrush(color));
    return it->second.Get();
  }

 private:
  std::map<COLORREF, UniqueBrush> brushes_;
};

}  // namespace

// The cache is keyed by the resolved colour, so after a system colour change the same value gets a
// matching new brush.
HBRUSH SolidBrushFor(uint32_t value) {
  static BrushCache cache;
  return cache.Get(ResolveColor(value));
}

}  // namespace setup::ui
