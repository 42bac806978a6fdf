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
  // The folder itself first: most callers make folders whose parent exists, and each lookup
  // of a missing name costs a folder scan under Wine. Only a missing parent sends it upwards.
  if (target.empty() || target.back() == ':' || target.back() == '/' || CreateDirectoryA(target.c_str(), nullptr))
    return FolderExists(target);
  if (GetLastError() == ERROR_PATH_NOT_FOUND) {
    const size_t parent = target.find_last_of("\\/");
    if (parent != std::string::npos && parent > 0 && CreateFolderChain(target.substr(0, parent)))
      CreateDirectoryA(target.c_str(), nullptr);
  }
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
