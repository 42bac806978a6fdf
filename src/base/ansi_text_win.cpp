/*
 * Both conversions ask the system for the length first, then fill a string of exactly that size.
 */
#include "base/ansi_text_win.h"

#include <windows.h>

namespace setup {

std::wstring WidenedFromAnsi(const std::string& text) {
  // The explicit size keeps embedded nulls and counts no terminator; empty text gives length 0 and
  // so an empty string.
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string NarrowedToAnsi(const std::wstring& text) {
  const int length =
      WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr, nullptr);
  return narrow;
}

}  // namespace setup
