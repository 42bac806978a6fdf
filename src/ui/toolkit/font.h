#pragma once
// GDI fonts by face name, logical height, style and character set.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/win_gdi.h"

namespace setup::ui {

struct FontStyle {
  bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
};

class Font {
 public:
  // A negative height is the character height in pixels, a positive one the cell height.
  Font(const std::string& face, int height, FontStyle style = {}, uint8_t charset = DEFAULT_CHARSET);

  HFONT Handle() const { return font_.Get(); }

 private:
  UniqueFont font_;
};

using FontPtr = std::shared_ptr<const Font>;

inline FontPtr MakeFont(const std::string& face, int height, bool bold = false) {
  return std::make_shared<const Font>(face, height, FontStyle{bold});
}

inline FontPtr MakeFont(const std::string& face, int height, FontStyle style, uint8_t charset) {
  return std::make_shared<const Font>(face, height, style, charset);
}

// The font of the program's windows (Tahoma, 11 pixels), made on first use and shared by the
// start-up window, the language dialog and the wizard.
const FontPtr& WindowFont();

}  // namespace setup::ui
