// rand_s: random bits from the system, so no other program can tell the next name.
#define _CRT_RAND_S
#include "install/staged_file_win.h"

#include <windows.h>

#include <cstdlib>
#include <utility>

#include "base/held_folder_win.h"
#include "base/path_parts.h"
#include "install/staged_file_name.h"

namespace setup {
namespace {

constexpr int kNameAttempts = 16;

bool MarkForDeletion(HANDLE file, bool marked) {
  FILE_DISPOSITION_INFO dispose{static_cast<BOOLEAN>(marked ? TRUE : FALSE)};
  return SetFileInformationByHandle(file, FileDispositionInfo, &dispose, sizeof dispose) != FALSE;
}

// Writing, deleting (the mark) and reading by others; a sweep's delete is refused meanwhile.
UniqueHandle CreateMarked(const std::string& path) {
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file && !MarkForDeletion(file.Get(), true)) {
    const DWORD error = GetLastError();
    file.Reset();
    DeleteFileA(path.c_str());
    SetLastError(error);
    return {};
  }
  return file;
}

}  // namespace

PendingFile PendingFile::Staged(const std::string& folder) {
  const std::string base = WithTrailingBackslash(folder);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    unsigned int bits = 0;
    rand_s(&bits);
    std::string path = base + StagedFileName(bits);
    if (UniqueHandle file = CreateMarked(path)) return PendingFile(std::move(path), std::move(file));
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return PendingFile({}, {});
}

PendingFile PendingFile::At(const std::string& path) {
  UniqueHandle file = CreateMarked(path);
  return PendingFile(file ? path : std::string(), std::move(file));
}

bool PendingFile::Keep() {
  if (!file_) return false;
  if (!MarkForDeletion(file_.Get(), false)) {
    const DWORD error = GetLastError();
    file_.Reset();
    SetLastError(error);
    return false;
  }
  // A close that fails can mean bytes that never reached the disk: the file goes after all.
  if (CloseHandle(file_.Release())) return true;
  const DWORD error = GetLastError();
  DeleteFileA(path_.c_str());
  SetLastError(error);
  return false;
}

void PendingFile::Drop() { file_.Reset(); }

void RemoveStaleStagedFiles(const std::string& folder) {
  WIN32_FIND_DATAA entry;
  const UniqueFindHandle search(FindFirstFileA((folder + kStagedFilePattern).c_str(), &entry));
  if (!search) return;
  do {
    if (!(entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
        IsStagedFileName(entry.cFileName))
      DeleteFileItself(folder + entry.cFileName);
  } while (FindNextFileA(search.Get(), &entry));
}

}  // namespace setup
