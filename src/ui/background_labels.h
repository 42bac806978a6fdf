#pragma once
// The title and footer of the full-screen background: their fonts as the package sets them,
// and where the footer goes.

#include <cstdint>
#include <string>

#include "package/settings.h"

namespace setup::ui {

// The character set the platform picks by itself.
inline constexpr uint8_t kDefaultCharset = 1;

// 0..255 name a character set; any other value takes the default one.
uint8_t CharsetOf(int32_t setting);

struct LabelFont {
  std::string Face;
  int32_t Height;  // a logical font height: negative is the character height in pixels
  uint32_t Color;  // a colour value (system colours allowed)
  uint8_t Charset;
  bool Bold, Italic, Underline, StrikeOut;  // style bits 1, 2, 4 and 8
};

LabelFont TitleLabelFont(const SetupSettings& settings);
LabelFont FooterLabelFont(const SetupSettings& settings);

// The footer's bottom-right corner stays this far from the screen's.
inline constexpr int kFooterMargin = 8;

struct Point {
  int Left, Top;
};
Point FooterPosition(int screenWidth, int screenHeight, int labelWidth, int labelHeight);

}  // namespace setup::ui
