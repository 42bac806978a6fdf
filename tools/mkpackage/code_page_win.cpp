#include <windows.h>

#include "ansi_text.h"

namespace setup::builder {

std::optional<std::string> CharacterInCodePage(char32_t c, int codePage) {
  wchar_t wide[2];
  int length = 1;
  if (c >= 0x10000) {
    wide[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
    wide[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    length = 2;
  } else {
    wide[0] = static_cast<wchar_t>(c);
  }
  char out[8];
  BOOL usedDefault = FALSE;
  const int written = WideCharToMultiByte(static_cast<UINT>(codePage), WC_NO_BEST_FIT_CHARS, wide, length, out,
                                          sizeof out, nullptr, &usedDefault);
  if (written <= 0 || usedDefault) return std::nullopt;
  return std::string(out, static_cast<size_t>(written));
}

}  // namespace setup::builder
