#include "base/temp_work_folder_win.h"

#include <windows.h>

#include <vector>

namespace setup {
namespace {

constexpr int kLastRemovedFile = 12;

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string WithoutTrailingSeparator(std::string path) {
  while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  return path;
}

}  // namespace

std::string UserTempFolder() {
  std::vector<char> buffer(MAX_PATH + 1);
  for (;;) {
    const DWORD length = GetTempPathA(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length == 0) return {};
    if (length < buffer.size()) {
      std::string path(buffer.data(), length);
      if (path.back() != '\\') path += '\\';
      return path;
    }
    buffer.resize(length + 1);
  }
}

TempWorkFolder LocateTempWorkFolder(const std::string& tempFolder) {
  std::string base = tempFolder.empty() ? UserTempFolder() : tempFolder;
  if (!base.empty() && base.back() != '\\') base += '\\';
  return TempWorkFolder{base + "$inst\\"};
}

bool CreateTempWorkFolder(const TempWorkFolder& folder) {
  const std::string target = WithoutTrailingSeparator(folder.Path);
  // Walk down from the root, creating each missing level.
  for (size_t pos = target.find_first_of("\\/"); ; pos = target.find_first_of("\\/", pos + 1)) {
    const std::string level = target.substr(0, pos);
    if (!level.empty() && level.back() != ':' && !IsFolder(level)) CreateDirectoryA(level.c_str(), nullptr);
    if (pos == std::string::npos) break;
  }
  return IsFolder(target);
}

void RemoveTempWorkFolder(const TempWorkFolder& folder) {
  for (int n = 0; n <= kLastRemovedFile; ++n) DeleteFileA(folder.FilePath(n).c_str());
  RemoveDirectoryA(WithoutTrailingSeparator(folder.Path).c_str());
}

}  // namespace setup
