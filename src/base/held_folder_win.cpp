#include "base/held_folder_win.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>

namespace setup {
namespace {

constexpr DWORD kOpenTheFolderItself = FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT;

std::wstring Widened(const std::string& text) {
  const int size = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  if (size <= 0) return {};
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), size);
  wide.resize(static_cast<size_t>(size - 1));
  return wide;
}

std::wstring FinalPath(HANDLE handle) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()), 0);
    if (length == 0) return {};
    if (length < buffer.size()) return buffer.substr(0, length);
    buffer.resize(length + 1);
  }
}

bool SameName(const std::wstring& one, const std::wstring& other) {
  return CompareStringOrdinal(one.c_str(), static_cast<int>(one.size()), other.c_str(), static_cast<int>(other.size()),
                              TRUE) == CSTR_EQUAL;
}

// Where the entry at `path` really is if nothing on the way is a link: its parent's final
// path and the name the parent stores it under (a short name gives the long one). Empty
// when either cannot be read.
std::pair<std::wstring, std::wstring> ExpectedPlace(const std::string& path) {
  const size_t cut = path.find_last_of("\\/");
  if (cut == std::string::npos || cut == 0) return {};
  const UniqueHandle parent(CreateFileA(path.substr(0, cut).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  WIN32_FIND_DATAW stored;
  const UniqueFindHandle search(FindFirstFileW(Widened(path).c_str(), &stored));
  if (!parent || !search) return {};
  std::wstring folder = FinalPath(parent.Get());
  if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  return {folder, stored.cFileName};
}

// The same as one path; a folder's own final path shows whether opening it went through a
// link (a Unix symbolic link carries no reparse attribute).
std::wstring ExpectedFinalPath(const std::string& path) {
  const auto [folder, name] = ExpectedPlace(path);
  return folder.empty() ? std::wstring() : folder + L"\\" + name;
}

// A link is opened as itself (never what it points to) and then refused, as is a folder
// that is reached through a link on the way.
UniqueHandle OpenRealFolder(const std::string& path, DWORD access) {
  const std::wstring expected = ExpectedFinalPath(path);
  UniqueHandle folder(CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  kOpenTheFolderItself, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (expected.empty() || !folder || !GetFileInformationByHandle(folder.Get(), &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != FILE_ATTRIBUTE_DIRECTORY ||
      !SameName(FinalPath(folder.Get()), expected))
    return {};
  return folder;
}

// A file that the folder holds under `name` itself: opened without following a link, and
// its final path the folder's own followed by the name (Wine shows a Unix symbolic link as a
// plain file, and deleting it by name would delete what it points to).
bool DeleteOwnFile(const std::wstring& folderFinal, const std::wstring& name) {
  const std::wstring path = folderFinal + L"\\" + name;
  const UniqueHandle file(CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!file || !GetFileInformationByHandle(file.Get(), &info) ||
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
      !SameName(FinalPath(file.Get()), path))
    return false;
  if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = (info.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY) | FILE_ATTRIBUTE_NORMAL;
    SetFileInformationByHandle(file.Get(), FileBasicInfo, &basic, sizeof basic);
  }
  FILE_DISPOSITION_INFO dispose{TRUE};
  return SetFileInformationByHandle(file.Get(), FileDispositionInfo, &dispose, sizeof dispose) != FALSE;
}

// Listed through the handle that holds the folder: a listing by path would open the folder
// again, which the hold's sharing refuses. Folders and links are left, and keep it in place.
void DeleteFilesIn(HANDLE folder) {
  const std::wstring folderFinal = FinalPath(folder);
  if (folderFinal.empty()) return;
  alignas(LONGLONG) uint8_t buffer[16 * 1024];
  for (auto kind = FileIdBothDirectoryRestartInfo; GetFileInformationByHandleEx(folder, kind, buffer, sizeof buffer);
       kind = FileIdBothDirectoryInfo) {
    for (size_t at = 0;;) {
      const auto* entry = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(buffer + at);
      if (!(entry->FileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        DeleteOwnFile(folderFinal, std::wstring(entry->FileName, entry->FileNameLength / sizeof(wchar_t)));
      if (entry->NextEntryOffset == 0) break;
      at += entry->NextEntryOffset;
    }
  }
}

}  // namespace

UniqueHandle HoldFolder(const std::string& path) { return OpenRealFolder(path, FILE_LIST_DIRECTORY | SYNCHRONIZE); }

bool RemoveUnheldFolder(const std::string& path) {
  // Asking to delete it fails while its run holds it, as the hold shares no deletion; and as
  // this handle shares none either, the folder cannot be renamed or replaced meanwhile.
  const UniqueHandle folder = OpenRealFolder(path, DELETE | FILE_LIST_DIRECTORY | SYNCHRONIZE);
  if (!folder) return false;
  DeleteFilesIn(folder.Get());
  FILE_DISPOSITION_INFO dispose{TRUE};
  return SetFileInformationByHandle(folder.Get(), FileDispositionInfo, &dispose, sizeof dispose) != FALSE;
}

bool DeleteFileItself(const std::string& path) {
  const auto [folder, name] = ExpectedPlace(path);
  return !folder.empty() && DeleteOwnFile(folder, name);
}

}  // namespace setup
