#include "ui/toolkit/font.h"

namespace setup::ui {

Font::Font(const std::string& face, int height, bool bold)
    : font_(CreateFontA(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        face.c_str())) {}

}  // namespace setup::ui
