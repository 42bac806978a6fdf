#include "ui/toolkit/color.h"

#include <map>

namespace setup::ui {

COLORREF ResolveColor(uint32_t value) {
  if (value & kSystemColorFlag) return GetSysColor(static_cast<int>(value & 0xFF));
  return value & 0x00FFFFFFu;
}

namespace {

class BrushCache {
 public:
  ~BrushCache() {
    for (auto& [color, brush] : brushes_) DeleteObject(brush);
  }
  HBRUSH Get(COLORREF color) {
    auto [it, inserted] = brushes_.try_emplace(color, nullptr);
    if (inserted) it->second = CreateSolidBrush(color);
    return it->second;
  }

 private:
  std::map<COLORREF, HBRUSH> brushes_;
};

}  // namespace

HBRUSH SolidBrushFor(uint32_t value) {
  static BrushCache cache;
  return cache.Get(ResolveColor(value));
}

}  // namespace setup::ui
