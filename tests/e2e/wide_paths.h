#pragma once
// Paths the ANSI functions cannot carry: names the code page cannot spell and chains of
// folders longer than MAX_PATH, made and removed through the wide functions.

#include <string>

namespace test_support {

// Japanese and Cyrillic letters, which no single ANSI code page spells.
inline constexpr wchar_t kForeignName[] = L"\u65E5\u672C\u8A9E_\u041A\u0438\u0440\u0438\u043B\u0438\u0446\u0430";

// `text` (in the ANSI code page) as wide characters.
std::wstring Wide(const std::string& text);

// `path` with the prefix that lifts MAX_PATH from the wide file functions.
std::wstring Unlimited(const std::wstring& path);

// The short (8.3) form of an existing path; empty when there is none.
std::wstring ShortFormOf(const std::wstring& path);

// A chain of folders of `levelName` below `base` (which ends in a backslash) until the path
// is at least `length` characters long; removed with all it holds when it goes, as the
// scratch folder's own removal cannot reach that deep.
class DeepFolder {
 public:
  DeepFolder(const std::wstring& base, size_t length, const std::wstring& levelName = std::wstring(40, L'd'));
  ~DeepFolder();
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  bool Made() const { return made_; }
  const std::wstring& Path() const { return path_; }  // ends with a backslash

 private:
  std::wstring top_;  // the first level made
  std::wstring path_;
  bool made_ = true;
};

// TEMP and TMP set to `folder` for the object's lifetime; children inherit them.
class ScopedTempFolder {
 public:
  explicit ScopedTempFolder(const std::wstring& folder);
  ~ScopedTempFolder();
  ScopedTempFolder(const ScopedTempFolder&) = delete;
  ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

 private:
  std::wstring temp_, tmp_;
};

}  // namespace test_support
