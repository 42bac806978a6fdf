#include "uninstall/removal_win.h"

#include <windows.h>
#include <shlobj.h>

#include <chrono>
#include <thread>

#include "base/win_handles.h"
#include "package/text_index.h"

namespace setup {
namespace {

constexpr int32_t kShortRemovalSteps = 96;
constexpr auto kShortRemovalPause = std::chrono::milliseconds(4);

// Folders of the machine itself and of its users: deleting one, even an empty one, would
// damage the system or the user's data.
constexpr int kProtectedShellFolders[] = {
    CSIDL_WINDOWS,
    CSIDL_SYSTEM,
    CSIDL_SYSTEMX86,
    CSIDL_PROGRAM_FILES,
    CSIDL_PROGRAM_FILESX86,
    CSIDL_PROGRAM_FILES_COMMON,
    CSIDL_PROGRAM_FILES_COMMONX86,
    CSIDL_PROFILE,
    CSIDL_DESKTOPDIRECTORY,
    CSIDL_COMMON_DESKTOPDIRECTORY,
    CSIDL_PERSONAL,
    CSIDL_COMMON_DOCUMENTS,
    CSIDL_STARTMENU,
    CSIDL_COMMON_STARTMENU,
    CSIDL_PROGRAMS,
    CSIDL_COMMON_PROGRAMS,
    CSIDL_STARTUP,
    CSIDL_COMMON_STARTUP,
    CSIDL_APPDATA,
    CSIDL_LOCAL_APPDATA,
    CSIDL_COMMON_APPDATA,
    CSIDL_FONTS,
};

bool IsLink(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Where the system resolves `path` to, in upper case without the "\\?\" prefix; empty when it
// cannot be opened.
std::string ResolvedPath(const std::string& path) {
  const UniqueHandle opened(CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  char resolved[MAX_PATH * 4];
  const DWORD length = opened ? GetFinalPathNameByHandleA(opened.Get(), resolved, sizeof resolved, 0) : 0;
  if (length == 0 || length >= sizeof resolved) return {};
  std::string text(resolved, length);
  if (text.rfind("\\\\?\\", 0) == 0) text.erase(0, 4);
  CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// A junction or symbolic link: marked as one, or (where the system does not mark links to
// files, as Wine does not) an entry that resolves to somewhere other than its folder.
bool IsLinkEntry(const std::string& folder, const std::string& name, DWORD attributes) {
  if (IsLink(attributes)) return true;
  // "C:" alone would name the drive's current folder.
  std::string resolvedFolder = ResolvedPath(!folder.empty() && folder.back() == ':' ? folder + "\\" : folder);
  const std::string resolvedEntry = ResolvedPath(folder + "\\" + name);
  if (resolvedFolder.empty() || resolvedEntry.empty()) return false;
  if (resolvedFolder.back() == '\\') resolvedFolder.pop_back();
  std::string expected = resolvedFolder + "\\" + name;
  CharUpperBuffA(expected.data(), static_cast<DWORD>(expected.size()));
  return resolvedEntry != expected;
}

// Two spellings of one file, such as its long and short names.
bool IsSameFile(const std::string& one, const std::string& other) {
  if (lstrcmpiA(one.c_str(), other.c_str()) == 0) return true;
  const std::string resolved = ResolvedPath(one);
  return !resolved.empty() && resolved == ResolvedPath(other);
}

bool IsLinkPath(const std::string& path) {
  WIN32_FIND_DATAA found;
  const UniqueFindHandle search(FindFirstFileA(path.c_str(), &found));
  if (!search) return IsLink(GetFileAttributesA(path.c_str()));
  return IsLinkEntry(ParentPath(path), found.cFileName, found.dwFileAttributes);
}

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// A junction or symbolic link goes as a link: what it points to is not touched. The link is
// opened as itself and deleted through that handle; where the system opens what the link
// points to instead (Wine does, and deletes the target through any name), the link stays.
bool RemoveLink(const std::string& path, RunLog& log) {
  const UniqueHandle link(CreateFileA(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  FILE_ATTRIBUTE_TAG_INFO opened{};
  if (!link || !GetFileInformationByHandleEx(link.Get(), FileAttributeTagInfo, &opened, sizeof opened)) return false;
  if (!(opened.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    log.ItemFailed("remove link (the system would follow it) " + path, ERROR_NOT_SUPPORTED);
    return true;
  }
  FILE_DISPOSITION_INFO dispose{TRUE};
  if (!SetFileInformationByHandle(link.Get(), FileDispositionInfo, &dispose, sizeof dispose)) return false;
  log.Line("removed link: " + path);
  return true;
}

bool DeletePlainFile(const std::string& path, DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_READONLY) SetFileAttributesA(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  return DeleteFileA(path.c_str()) != 0;
}

// The walk removes only real, empty folders: it stops at a link and at a protected folder.
bool RemoveEmptyParent(const std::string& folder, const ProtectedFolders& protectedFolders) {
  if (folder.empty() || protectedFolders.Covers(folder)) return false;
  if (IsLink(GetFileAttributesA(folder.c_str()))) return false;
  return RemoveDirectoryA(folder.c_str()) != 0;
}

}  // namespace

ProtectedFolders MachineProtectedFolders(const MachineFolders& machine) {
  std::vector<std::string> folders{machine.WindowsFolder(), machine.SystemFolder(), machine.TempFolder()};
  for (int csidl : kProtectedShellFolders) folders.push_back(machine.ShellFolder(csidl));
  return ProtectedFolders(folders);
}

void Removal::AddLine(const std::string& text) {
  ui_.ProcessMessages();
  ui_.AppendLine(text);
  ui_.ProcessMessages();
  if (ui_.ProgressMaximum() < kShortRemovalSteps) std::this_thread::sleep_for(kShortRemovalPause);
  ui_.ProcessMessages();
}

void Removal::Advance() {
  ui_.StepProgress();
  ui_.ProcessMessages();
}

bool Removal::MayDelete(const std::string& path) {
  switch (CheckRemovalPath(path, protected_)) {
    case PathRefusal::None:
      return true;
    case PathRefusal::NotAbsolute:
      context_.Run.Log.Line("skipped, not an absolute path: " + path);
      break;
    case PathRefusal::Wildcard:
      context_.Run.Log.Line("skipped, holds a wildcard: " + path);
      break;
    case PathRefusal::Protected:
      context_.Run.Log.Line("skipped, a drive root or system folder: " + path);
      break;
  }
  return false;
}

void Removal::NoteFailedDeletion(const std::string& what, const std::string& path, DWORD error) {
  if (IsMissing(error)) return;
  if ((error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) &&
      IsSameFile(path, context_.Run.PackageFile)) {
    context_.Run.Log.Line("held by its launcher until the end of the run: " + path);
    return;
  }
  context_.Run.Log.ItemFailed(what + " " + path, error);
}

void Removal::DeleteAndPrune(const std::string& path, bool isFile) {
  if (path.empty()) return;
  const LanguageTexts& texts = context_.Texts();
  std::string prefix = texts.Text(isFile ? text::DeletedFilePrefix : text::RemovedFolderPrefix);
  if (!MayDelete(path)) return AddLine(prefix + path);

  const bool done = IsLinkPath(path) ? RemoveLink(path, context_.Run.Log)
                    : isFile         ? DeleteFileA(path.c_str()) != 0
                                     : RemoveDirectoryA(path.c_str()) != 0;
  const DWORD error = done ? ERROR_SUCCESS : GetLastError();
  if (done) {
    context_.Run.Log.Line((isFile ? "deleted: " : "removed folder: ") + path);
  } else if (isFile) {
    NoteFailedDeletion("delete", path, error);
  }

  std::string current = path;
  for (;;) {
    AddLine(prefix + current);
    prefix = texts.Text(text::RemovedFolderPrefix);
    current = ParentPath(current);
    if (!RemoveEmptyParent(current, protected_)) break;
    context_.Run.Log.Line("removed emptied folder: " + current);
  }
}

void Removal::DeleteTreeEntries(const std::string& folder) {
  WIN32_FIND_DATAA found;
  const UniqueFindHandle search(FindFirstFileA((folder + "\\*").c_str(), &found));
  if (!search) return;
  do {
    const std::string name = found.cFileName;
    if (name == "." || name == "..") continue;
    const std::string entry = folder + "\\" + name;
    const DWORD attributes = found.dwFileAttributes;
    bool done;
    if (IsLinkEntry(folder, name, attributes)) {
      done = RemoveLink(entry, context_.Run.Log);
    } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      DeleteTreeEntries(entry);
      done = RemoveDirectoryA(entry.c_str()) != 0;
    } else {
      done = DeletePlainFile(entry, attributes);
    }
    if (!done) NoteFailedDeletion("delete", entry, GetLastError());
  } while (FindNextFileA(search.Get(), &found));
}

void Removal::DeleteTree(const std::string& path) {
  AddLine(context_.Texts().Text(text::RemovedFolderPrefix) + path);
  if (!MayDelete(path)) return;
  // Walked here rather than by the shell, so that no link is ever followed.
  const std::string normalized = NormalizedPath(path);
  const DWORD attributes = GetFileAttributesA(normalized.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  bool done;
  if (IsLinkPath(normalized)) {
    done = RemoveLink(normalized, context_.Run.Log);
  } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    DeleteTreeEntries(normalized);
    done = RemoveDirectoryA(normalized.c_str()) != 0;
  } else {
    done = DeletePlainFile(normalized, attributes);
  }
  if (done) {
    context_.Run.Log.Line("deleted tree: " + normalized);
  } else {
    context_.Run.Log.ItemFailed("delete tree " + normalized, GetLastError());
  }
}

void Removal::DeleteSingleFile(const std::string& path) {
  if (path.empty() || !MayDelete(path)) return;
  if (DeleteFileA(path.c_str())) {
    context_.Run.Log.Line("deleted: " + path);
  } else {
    NoteFailedDeletion("delete", path, GetLastError());
  }
}

void PruneEmptyFolders(const std::string& folder, const ProtectedFolders& protectedFolders) {
  for (std::string current = folder; RemoveEmptyParent(current, protectedFolders);) current = ParentPath(current);
}

}  // namespace setup
