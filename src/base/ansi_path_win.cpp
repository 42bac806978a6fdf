#include "base/ansi_path_win.h"

#include <windows.h>
#include <shellapi.h>

#include <vector>

namespace setup {
namespace {

// The exact ANSI spelling, or none when a character has no such spelling.
std::optional<std::string> Spelt(const std::wstring& text) {
  if (text.empty()) return std::string();
  BOOL lossy = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, &lossy);
  if (size <= 0 || lossy) return std::nullopt;
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, &lossy);
  if (lossy) return std::nullopt;
  return out;
}

std::optional<std::string> Usable(const std::wstring& path) {
  if (path.size() >= MAX_PATH) return std::nullopt;
  return Spelt(path);
}

}  // namespace

std::optional<std::string> AnsiPathOf(const std::wstring& path) {
  if (auto spelt = Usable(path)) return spelt;
  const DWORD needed = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (needed == 0) return std::nullopt;
  std::vector<wchar_t> shortForm(needed);
  const DWORD length = GetShortPathNameW(path.c_str(), shortForm.data(), needed);
  if (length == 0 || length >= needed) return std::nullopt;
  return Usable(std::wstring(shortForm.data(), length));
}

std::optional<std::string> AnsiPathArgument(int index) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return std::nullopt;
  std::optional<std::string> result;
  if (index >= 0 && index < count) result = AnsiPathOf(arguments[index]);
  LocalFree(arguments);
  return result;
}

}  // namespace setup
