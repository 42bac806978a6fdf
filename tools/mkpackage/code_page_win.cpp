/*
 * Does the code page conversions with the Win32 API, where every route passes through UTF-16. A
 * single character is encoded strictly and gives no result if the code page lacks it, while a byte
 * string is decoded leniently and falls back to Windows-1252 when the code page cannot be used.
 */
#include <windows.h>

#include <algorithm>

#include "ansi_text.h"

namespace setup::builder {

std::optional<std::string> CharacterInCodePage(char32_t c, int codePage) {
  wchar_t wide[2];
  int length = 1;
  // Characters above U+FFFF need a surrogate pair: U+1F600 leaves F600 after the subtraction,
  // which gives D83D and DE00.
  if (c >= 0x10000) {
    wide[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
    wide[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    length = 2;
  } else {
    wide[0] = static_cast<wchar_t>(c);
  }
  char out[8];
  BOOL usedDefault = FALSE;
  // WC_NO_BEST_FIT_CHARS stops Windows from choosing a look-alike letter; the character then
  // becomes the default character, and usedDefault tells so.
  const int written = WideCharToMultiByte(static_cast<UINT>(codePage), WC_NO_BEST_FIT_CHARS, wide, length, out,
                                          sizeof out, nullptr, &usedDefault);
  if (written <= 0 || usedDefault) return std::nullopt;
  return std::string(out, static_cast<size_t>(written));
}

// Windows puts U+FFFD (or the code page's own default character) where a byte is undefined.
std::string DecodeCodePage(std::string_view ansi, int codePage) {
  // MultiByteToWideChar treats a size of 0 as an error, which would be mistaken for an unusable
  // code page below.
  if (ansi.empty()) return {};
  const int size = static_cast<int>(ansi.size());
  // The first call only measures, the second fills a buffer of that size. With an explicit size no
  // terminating null is counted.
  const int length = MultiByteToWideChar(static_cast<UINT>(codePage), 0, ansi.data(), size, nullptr, 0);
  if (length <= 0) return Windows1252ToUtf8(ansi);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(static_cast<UINT>(codePage), 0, ansi.data(), size, wide.data(), length);
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(std::max(bytes, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), bytes, nullptr, nullptr);
  return text;
}

}  // namespace setup::builder
