#include "base/fresh_file_win.h"

#include <windows.h>

#include "base/path_parts.h"

namespace setup {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kAsItself = FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS;

// CREATE_NEW never follows a link: it fails on any entry of that name, a dangling link too.
UniqueHandle CreateNew(const std::string& path) {
  return UniqueHandle(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

std::string FinalPath(HANDLE handle) {
  char buffer[MAX_PATH * 4];
  const DWORD length = GetFinalPathNameByHandleA(handle, buffer, sizeof buffer, 0);
  return length == 0 || length >= sizeof buffer ? std::string() : std::string(buffer, length);
}

// The entry at `path` is a plain file of its own folder: not a reparse point, and (where the
// system opens what a link points to even when asked for the link, as Wine does) found where
// its folder says it is.
bool IsPlainFileOfItsFolder(HANDLE file, const std::string& path) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)))
    return false;
  WIN32_FIND_DATAA found;
  const UniqueFindHandle search(FindFirstFileA(path.c_str(), &found));
  if (!search || (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
  std::string folder = FolderPart(path);
  if (folder.empty()) folder = ".\\";
  const UniqueHandle opened(
      CreateFileA(folder.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, kAsItself, nullptr));
  const std::string folderFinal = opened ? FinalPath(opened.Get()) : std::string();
  const std::string final = FinalPath(file);
  return !folderFinal.empty() && !final.empty() &&
         lstrcmpiA(final.c_str(), WithTrailingBackslash(folderFinal).append(found.cFileName).c_str()) == 0;
}

}  // namespace

UniqueHandle CreateFreshFile(const std::string& path) {
  if (UniqueHandle created = CreateNew(path)) return created;
  const DWORD error = GetLastError();
  if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return UniqueHandle();
  {
    UniqueHandle existing(CreateFileA(path.c_str(), DELETE | FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                      kAsItself, nullptr));
    if (!existing || !IsPlainFileOfItsFolder(existing.Get(), path)) {
      SetLastError(ERROR_FILE_EXISTS);
      return UniqueHandle();
    }
    FILE_DISPOSITION_INFO dispose{TRUE};
    if (!SetFileInformationByHandle(existing.Get(), FileDispositionInfo, &dispose, sizeof dispose))
      return UniqueHandle();
  }
  // Whatever took the name in the meantime is not replaced.
  return CreateNew(path);
}

}  // namespace setup
