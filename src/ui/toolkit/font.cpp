#include "ui/toolkit/font.h"

namespace setup::ui {

Font::Font(const std::string& face, int height, FontStyle style, uint8_t charset)
    : font_(CreateFontA(height, 0, 0, 0, style.Bold ? FW_BOLD : FW_NORMAL, style.Italic, style.Underline,
                        style.StrikeOut, charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, face.c_str())) {}

const FontPtr& WindowFont() {
  static const FontPtr font = MakeFont("Tahoma", -11);
  return font;
}

}  // namespace setup::ui
