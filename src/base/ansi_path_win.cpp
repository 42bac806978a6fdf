/*
 * Finds a spelling of a wide path that the ANSI functions accept. AnsiPathOf first tries the path
 * as it stands, then goes through the prefixed full path to the short name and puts that to the
 * same test. AnsiPathArgument applies this to one command-line argument and looks at the disk only
 * when no spelling was found.
 */
#include "base/ansi_path_win.h"

#include <windows.h>
#include <shellapi.h>

#include <vector>

namespace setup {
namespace {

constexpr wchar_t kUnlimitedPrefix[] = L"\\\\?\\";
constexpr wchar_t kUnlimitedUncPrefix[] = L"\\\\?\\UNC\\";

// The exact ANSI spelling, or none when a character has no such spelling.
std::optional<std::string> Spelt(const std::wstring& text) {
  if (text.empty()) return std::string();
  BOOL lossy = FALSE;
  // The flag forbids look-alike substitutes, so a character without an exact counterpart sets
  // lossy instead of silently naming another file. The explicit length keeps the terminator out of
  // the size.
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
  // MAX_PATH (260) counts the terminating zero, so 259 characters is the longest path accepted.
  if (path.size() >= MAX_PATH) return std::nullopt;
  return Spelt(path);
}

// The full path with the prefix that lifts MAX_PATH from the wide functions; empty when it
// has no full form.
std::wstring Unlimited(const std::wstring& path) {
  if (path.rfind(kUnlimitedPrefix, 0) == 0) return path;
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return {};
  std::vector<wchar_t> full(needed);
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  // The sizing call counts the terminator and this one does not, so a length that reaches needed
  // means the full path grew between the calls.
  if (length == 0 || length >= needed) return {};
  const std::wstring text(full.data(), length);
  // A network path swaps its two leading backslashes for the UNC prefix: \\srv\share becomes
  // \\?\UNC\srv\share.
  if (text.rfind(L"\\\\", 0) == 0) return kUnlimitedUncPrefix + text.substr(2);
  return kUnlimitedPrefix + text;
}

// Without the prefix again, as the ANSI functions take it.
std::wstring Limited(const std::wstring& path) {
  // The UNC prefix is tested first because it also begins with the plain one, which would leave
  // UNC\srv\share.
  if (path.rfind(kUnlimitedUncPrefix, 0) == 0) return L"\\\\" + path.substr(wcslen(kUnlimitedUncPrefix));
  if (path.rfind(kUnlimitedPrefix, 0) == 0) return path.substr(wcslen(kUnlimitedPrefix));
  return path;
}

std::optional<std::wstring> ShortFormOf(const std::wstring& unlimited) {
  const DWORD needed = GetShortPathNameW(unlimited.c_str(), nullptr, 0);
  if (needed == 0) return std::nullopt;
  std::vector<wchar_t> shortForm(needed);
  const DWORD length = GetShortPathNameW(unlimited.c_str(), shortForm.data(), needed);
  if (length == 0 || length >= needed) return std::nullopt;
  return Limited(std::wstring(shortForm.data(), length));
}

bool NamesAFile(const std::wstring& unlimited) {
  const DWORD attributes = GetFileAttributesW(unlimited.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

std::optional<std::string> AnsiPathOf(const std::wstring& path) {
  if (auto spelt = Usable(path)) return spelt;
  // Asked through the long-path form, so a path past MAX_PATH has a short form too.
  const std::wstring unlimited = Unlimited(path);
  if (unlimited.empty()) return std::nullopt;
  const auto shortForm = ShortFormOf(unlimited);
  return shortForm ? Usable(*shortForm) : std::nullopt;
}

ArgumentPath AnsiPathArgument(int index) {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments) return {};
  ArgumentPath result;
  if (index >= 0 && index < count) {
    const std::wstring path = arguments[index];
    // Reachable says nothing about the file's existence; the disk is asked only to tell OutOfReach
    // from Missing.
    if (const auto ansi = AnsiPathOf(path))
      result = {PathReach::Reachable, *ansi};
    else if (const std::wstring unlimited = Unlimited(path); !unlimited.empty() && NamesAFile(unlimited))
      result.Reach = PathReach::OutOfReach;
  }
  LocalFree(arguments);
  return result;
}

}  // namespace setup
