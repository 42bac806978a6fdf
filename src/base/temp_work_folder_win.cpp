#include "base/temp_work_folder_win.h"

#include <windows.h>

#include "base/file_system_win.h"
#include "base/path_parts.h"

namespace setup {
namespace {

constexpr int kLastRemovedFile = 12;

}  // namespace

TempWorkFolder LocateTempWorkFolder(const std::string& tempFolder) {
  std::string base = tempFolder.empty() ? UserTempFolder() : tempFolder;
  if (!base.empty() && base.back() != '\\') base += '\\';
  return TempWorkFolder{base + "$inst\\"};
}

bool CreateTempWorkFolder(const TempWorkFolder& folder) { return CreateFolderChain(folder.Path); }

void RemoveTempWorkFolder(const TempWorkFolder& folder) {
  for (int n = 0; n <= kLastRemovedFile; ++n) DeleteFileA(folder.FilePath(n).c_str());
  RemoveDirectoryA(WithoutTrailingBackslash(folder.Path).c_str());
}

}  // namespace setup
