/*
 * Turns package settings into label fonts and computes where the footer stands. Title and footer
 * differ only in the setting indexes they pass to FontFrom, which builds the LabelFont for both.
 */
#include "ui/background_labels.h"

#include "package/setting_index.h"

namespace setup::ui {

namespace {

LabelFont FontFrom(const SetupSettings& s, int face, int height, int color, int charset, int style) {
  // The style is a bit mask: 5, for example, gives bold and underline.
  const int32_t bits = s.OptionInt(style);
  return {s.Text(face),
          s.OptionInt(height),
          static_cast<uint32_t>(s.OptionInt(color)),
          CharsetOf(s.OptionInt(charset)),
          (bits & 1) != 0,
          (bits & 2) != 0,
          (bits & 4) != 0,
          (bits & 8) != 0};
}

}  // namespace

uint8_t CharsetOf(int32_t setting) {
  // The range is tested before the cast, which would wrap 256 to 0 and so name a different
  // character set.
  return setting >= 0 && setting <= 255 ? static_cast<uint8_t>(setting) : kDefaultCharset;
}

LabelFont TitleLabelFont(const SetupSettings& s) {
  return FontFrom(s, setting::TitleFontName, setting::TitleFontHeight, setting::TitleFontColor,
                  setting::TitleFontCharset, setting::TitleFontStyle);
}

LabelFont FooterLabelFont(const SetupSettings& s) {
  return FontFrom(s, setting::FooterFontName, setting::FooterFontHeight, setting::FooterFontColor,
                  setting::FooterFontCharset, setting::FooterFontStyle);
}

// On a 1024 by 768 screen a label of 200 by 20 goes to 816, 740.
Point FooterPosition(int screenWidth, int screenHeight, int labelWidth, int labelHeight) {
  return {screenWidth - labelWidth - kFooterMargin, screenHeight - labelHeight - kFooterMargin};
}

}  // namespace setup::ui
