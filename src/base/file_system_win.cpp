/*
 * Answers file and folder questions from the ANSI attributes call, where a failed query counts as
 * absent. CreateFolderChain builds on FolderExists, and UserTempFolder asks the wide function and
 * converts its answer through AnsiPathOf.
 */
#include "base/file_system_win.h"

#include <windows.h>

#include <vector>

#include "base/ansi_path_win.h"
#include "base/path_parts.h"

namespace setup {

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CreateFolderChain(const std::string& folder) {
  const std::string target = WithoutTrailingBackslash(folder);
  // Walk down from the root, creating each missing level.
  for (size_t pos = target.find_first_of("\\/");; pos = target.find_first_of("\\/", pos + 1)) {
    // C:\a\b gives the levels C:, C:\a and C:\a\b; at the last one pos is npos, so substr takes
    // the whole target.
    const std::string level = target.substr(0, pos);
    const bool isRootPart = level.empty() || level.back() == ':' || level.back() == '\\' || level.back() == '/';
    if (!isRootPart && !FolderExists(level)) CreateDirectoryA(level.c_str(), nullptr);
    if (pos == std::string::npos) break;
  }
  // Failures along the way are ignored, since a level such as \\srv cannot be created; only the
  // final folder decides.
  return FolderExists(target);
}

std::string UserTempFolder() {
  std::vector<wchar_t> buffer(MAX_PATH + 1);
  for (;;) {
    const DWORD length = GetTempPathW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length == 0) return {};
    // On success the length leaves out the terminator; otherwise it is the size needed, and the
    // loop asks again.
    if (length < buffer.size()) {
      // A folder named in characters the code page lacks is reached through its short name.
      const auto spelt = AnsiPathOf(std::wstring(buffer.data(), length));
      return spelt ? WithTrailingBackslash(*spelt) : std::string();
    }
    buffer.resize(length + 1);
  }
}

}  // namespace setup
