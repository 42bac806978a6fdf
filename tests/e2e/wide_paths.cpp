/*
 * Builds and removes folder chains deeper than MAX_PATH and swaps the temporary folder for a
 * test's duration. Paths go to the file functions through Unlimited, whose prefix turns off
 * Windows' path normalization, so callers must give absolute paths with backslashes. The two
 * scoped classes change the disk or the process environment in their constructors and undo it in
 * their destructors.
 */
#include "wide_paths.h"

#include <windows.h>

#include <vector>

namespace test_support {
namespace {

std::wstring Variable(const wchar_t* name) {
  const DWORD needed = GetEnvironmentVariableW(name, nullptr, 0);
  std::vector<wchar_t> value(needed + 1);
  // needed counts the terminator, length does not; a missing variable gives 0 for both and an
  // empty string.
  const DWORD length = GetEnvironmentVariableW(name, value.data(), needed + 1);
  return std::wstring(value.data(), length <= needed ? length : 0);
}

void RemoveTreeWide(const std::wstring& folder) {
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(Unlimited(folder + L"*").c_str(), &entry);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = entry.cFileName;
      if (name == L"." || name == L"..") continue;
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTreeWide(folder + name + L"\\");
      else
        DeleteFileW(Unlimited(folder + name).c_str());
    } while (FindNextFileW(search, &entry));
    // An open search handle would keep the folder from being removed below.
    FindClose(search);
  }
  RemoveDirectoryW(Unlimited(folder).c_str());
}

}  // namespace

std::wstring Wide(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                    static_cast<int>(wide.size()));
  wide.resize(static_cast<size_t>(n > 0 ? n : 0));
  return wide;
}

std::wstring Unlimited(const std::wstring& path) { return L"\\\\?\\" + path; }

std::wstring ShortFormOf(const std::wstring& path) {
  const std::wstring prefixed = Unlimited(path);
  const DWORD needed = GetShortPathNameW(prefixed.c_str(), nullptr, 0);
  if (needed == 0) return {};
  std::vector<wchar_t> buffer(needed);
  const DWORD length = GetShortPathNameW(prefixed.c_str(), buffer.data(), needed);
  if (length == 0 || length >= needed || length < 4) return {};
  // Drops the 4 characters of the prefix: \\?\C:\LONGNA~1 is 15 long and yields 11.
  return std::wstring(buffer.data() + 4, length - 4);
}

DeepFolder::DeepFolder(const std::wstring& base, size_t length, const std::wstring& levelName) : path_(base) {
  // With a 20 character base, the default 40 letter name and length 300, each level adds 41, so
  // seven levels end at 307. A failed level ends the loop and leaves made_ false.
  while (made_ && path_.size() < length) {
    path_ += levelName + L"\\";
    if (top_.empty()) top_ = path_;
    made_ = CreateDirectoryW(Unlimited(path_).c_str(), nullptr) != FALSE;
  }
}

DeepFolder::~DeepFolder() {
  if (!top_.empty()) RemoveTreeWide(top_);
}

ScopedTempFolder::ScopedTempFolder(const std::wstring& folder) : temp_(Variable(L"TEMP")), tmp_(Variable(L"TMP")) {
  SetEnvironmentVariableW(L"TEMP", folder.c_str());
  SetEnvironmentVariableW(L"TMP", folder.c_str());
}

ScopedTempFolder::~ScopedTempFolder() {
  SetEnvironmentVariableW(L"TEMP", temp_.c_str());
  SetEnvironmentVariableW(L"TMP", tmp_.c_str());
}

}  // namespace test_support
