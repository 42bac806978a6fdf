#pragma once
// GDI fonts by face name, logical height and weight.

#include <windows.h>

#include <memory>
#include <string>

#include "base/win_gdi.h"

namespace setup::ui {

class Font {
 public:
  // A negative height is the character height in pixels, a positive one the cell height.
  Font(const std::string& face, int height, bool bold = false);

  HFONT Handle() const { return font_.Get(); }

 private:
  UniqueFont font_;
};

using FontPtr = std::shared_ptr<const Font>;

inline FontPtr MakeFont(const std::string& face, int height, bool bold = false) {
  return std::make_shared<const Font>(face, height, bold);
}

}  // namespace setup::ui
