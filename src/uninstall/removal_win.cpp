#include "uninstall/removal_win.h"

#include <windows.h>

#include <chrono>

#include "base/ansi_text_win.h"
#include "base/ascii_case.h"
#include "base/path_parts.h"
#include "base/pause.h"
#include "base/win_handles.h"
#include "install/staged_file_name.h"
#include "package/text_index.h"

namespace setup {
namespace {

constexpr int32_t kShortRemovalSteps = 96;
constexpr auto kShortRemovalPause = std::chrono::milliseconds(4);
// A file's read-only bit is cleared through the handle that deletes it.
constexpr DWORD kFileAccess = DELETE | FILE_WRITE_ATTRIBUTES;
constexpr DWORD kReleaseRetryPauseMs = 50;

bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

bool SetAttributes(HANDLE handle, DWORD attributes) {
  FILE_BASIC_INFO basic{};
  // Zero would leave them unchanged.
  basic.FileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
  return SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic) != FALSE;
}

// The item goes when its last handle closes: the one that was checked. One that stays keeps
// its read-only bit.
bool MarkForDeletion(OpenedItem& item, bool clearReadOnly, DWORD& error) {
  const DWORD attributes = item.Attributes;
  const bool cleared = clearReadOnly && (attributes & FILE_ATTRIBUTE_READONLY) &&
                       SetAttributes(item.Handle.Get(), attributes & ~FILE_ATTRIBUTE_READONLY);
  FILE_DISPOSITION_INFO dispose{TRUE};
  const bool marked = SetFileInformationByHandle(item.Handle.Get(), FileDispositionInfo, &dispose, sizeof dispose);
  error = marked ? ERROR_SUCCESS : GetLastError();
  if (!marked && cleared) SetAttributes(item.Handle.Get(), attributes);
  item.Handle.Reset();
  return marked;
}

bool IsFolder(const OpenedItem& item) { return (item.Attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

// Where the system resolves `path` to, in upper case; empty when it cannot be opened.
std::string ResolvedPath(const std::string& path) {
  const UniqueHandle opened(CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  char resolved[MAX_PATH * 4];
  const DWORD length = opened ? GetFinalPathNameByHandleA(opened.Get(), resolved, sizeof resolved, 0) : 0;
  if (length == 0 || length >= sizeof resolved) return {};
  std::string text(resolved, length);
  CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// The same item under each spelling that only differs in its separators or dots.
std::string FullPathOf(const std::string& path) {
  char full[MAX_PATH * 4];
  const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  return length == 0 || length >= sizeof full ? path : std::string(full, length);
}

// Two spellings of one file, such as its long and short names.
bool IsSameFile(const std::string& one, const std::string& other) {
  // The comparison by name needs no disk access and also works for a file that cannot be opened.
  // After it, an empty result must not count as a match, or two files that both fail to open would
  // be taken for one.
  if (lstrcmpiA(one.c_str(), other.c_str()) == 0) return true;
  const std::string resolved = ResolvedPath(one);
  return !resolved.empty() && resolved == ResolvedPath(other);
}

// An empty folder that the guard lets go.
bool RemoveEmptyParent(const std::string& folder, RemovalGuard& guard) {
  OpenedItem item;
  if (folder.empty() || guard.Open(folder, DELETE, item) != RemovalRefusal::None) return false;
  if (!item.Handle || item.IsLink || item.LinkFollowed || !IsFolder(item)) return false;
  DWORD error = ERROR_SUCCESS;
  if (!MarkForDeletion(item, false, error)) return false;
  guard.Forget(folder);
  return true;
}

// `folder` is `installDir` (which ends in a backslash) or lies below it, by its spelling.
bool LiesWithin(const std::string& folder, const std::string& installDir) {
  const std::string spelt = WithTrailingBackslash(folder);
  return !installDir.empty() && spelt.size() >= installDir.size() &&
         CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, spelt.c_str(), static_cast<int>(installDir.size()),
                        installDir.c_str(), static_cast<int>(installDir.size())) == CSTR_EQUAL;
}

}  // namespace

void Removal::AddLine(const std::string& text) {
  ui_.AppendLine(text);
  // Lets a person see the lines of a short removal go by; a silent run has no one to see them.
  if (!context_.Run.SilentMode && ui_.ProgressMaximum() < kShortRemovalSteps) Pause(kShortRemovalPause);
  ui_.ProcessMessages();
}

void Removal::Advance() {
  ui_.StepProgress();
  ui_.ProcessMessages();
}

// What the removal was asked to remove and leaves in place is not done, whatever kept it: a
// removal that refused an item does not end as if it had removed everything.
bool Removal::Allowed(RemovalRefusal refusal, const std::string& path) {
  if (refusal == RemovalRefusal::None) return true;
  ItemFailed("delete", path, "refused, " + RefusalReason(refusal));
  return false;
}

void Removal::ItemFailed(const std::string& what, const std::string& path, const std::string& why) {
  const std::string line = what + " " + path;
  if (failedPaths_.insert(AsciiUpperCase(FullPathOf(path))).second) return context_.Run.Log.ItemNotDone(line, why);
  context_.Run.Log.Line("failed again, counted once: " + line + " (" + why + ")");
}

void Removal::ItemFailed(const std::string& what, const std::string& path, DWORD error) {
  ItemFailed(what, path, "Windows error " + std::to_string(error));
}

Removal::Outcome Removal::FailedDeletion(const std::string& path, DWORD error, bool quiet) {
  if (IsMissing(error)) return Outcome::AlreadyGone;
  if ((error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION) &&
      IsSameFile(path, context_.Run.PackageFile)) {
    context_.Run.Log.Line("held by its launcher until the end of the run: " + path);
    return Outcome::GoesAtTheEnd;
  }
  if (!quiet) ItemFailed("delete", path, error);
  return Outcome::Stays;
}

Removal::Outcome Removal::DeleteOpened(OpenedItem& item, const std::string& path, bool clearReadOnly, bool quiet) {
  RunLog& log = context_.Run.Log;
  if (!item.Handle) return FailedDeletion(path, item.Error, quiet);
  // Windows removes a link as the link. Where the system opens what a link points to even
  // when asked for the link itself (Wine does, and deletes the target through any name), the
  // link stays.
  if (item.LinkFollowed) {
    item.Handle.Reset();
    ItemFailed("remove link (the system would follow it)", path, ERROR_NOT_SUPPORTED);
    return Outcome::Stays;
  }
  DWORD error = ERROR_SUCCESS;
  if (!MarkForDeletion(item, clearReadOnly && !item.IsLink, error)) return FailedDeletion(path, error, quiet);
  if (item.IsLink) log.Line("removed link: " + path);
  return Outcome::Deleted;
}

void Removal::DeleteAndPrune(const std::string& path, bool isFile, bool pruneParents) {
  if (path.empty()) return;
  const LanguageTexts& texts = context_.Texts();
  std::string prefix = texts.Text(isFile ? text::DeletedFilePrefix : text::RemovedFolderPrefix);
  OpenedItem item;
  // The page lists only what the removal did: a refused item has its reason in the run log.
  if (!Allowed(guard_.Open(path, isFile ? kFileAccess : DELETE, item), path)) return;

  // A file entry deletes no folder, a folder entry no file, as the platform calls would not.
  if (item.Handle && !item.IsLink && !item.LinkFollowed && IsFolder(item) == isFile) {
    item.Handle.Reset();
    item.Error = isFile ? ERROR_ACCESS_DENIED : ERROR_DIRECTORY;
  }
  // Only a file's failure is an item that failed: a folder entry names a folder that may
  // still hold what the user keeps.
  const Outcome outcome = DeleteOpened(item, path, isFile, !isFile);
  if (outcome == Outcome::Stays) return;
  if (outcome == Outcome::Deleted) {
    context_.Run.Log.Line((isFile ? "deleted: " : "removed folder: ") + path);
    if (!isFile) guard_.Forget(path);
  }

  std::string current = path;
  for (;;) {
    AddLine(prefix + current);
    prefix = texts.Text(text::RemovedFolderPrefix);
    current = ParentPath(current);
    if (!pruneParents) break;
    RemoveStagedLeftovers(current);
    if (!RemoveEmptyParent(current, guard_)) break;
    context_.Run.Log.Line("removed emptied folder: " + current);
  }
}

void Removal::RemoveStagedLeftovers(const std::string& folder) {
  if (!LiesWithin(folder, context_.InstallDir)) return;
  const std::string base = WithTrailingBackslash(folder);
  WIN32_FIND_DATAA found;
  const UniqueFindHandle search(FindFirstFileA((base + kStagedFilePattern).c_str(), &found));
  if (!search) return;
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ||
        !IsStagedFileName(found.cFileName))
      continue;
    const std::string path = base + found.cFileName;
    OpenedItem item;
    // Not an item of the removal: one it may not touch is only mentioned.
    if (const RemovalRefusal refusal = guard_.Open(path, kFileAccess, item); refusal != RemovalRefusal::None) {
      context_.Run.Log.Line("kept, " + RefusalReason(refusal) + ": " + path);
      continue;
    }
    // A link that the folder's list does not mark shows in where it leads.
    if (item.Handle && (item.IsLink || item.LinkFollowed || IsFolder(item))) {
      context_.Run.Log.Line("kept, a link under a staged file's name: " + path);
      continue;
    }
    // One held open is being written by a setup that runs now.
    DWORD error = item.Error;
    if (item.Handle && MarkForDeletion(item, true, error))
      context_.Run.Log.Line("left by a setup that was cut short, deleted: " + path);
    else if (!IsMissing(error))
      context_.Run.Log.Line("kept, a staged file (Windows error " + std::to_string(error) + "): " + path);
  } while (FindNextFileA(search.Get(), &found));
}

// A folder is walked through a handle that does not ask to delete it (which would keep the
// system from listing it), and opened again to be deleted once it is empty.
void Removal::DeleteTreeEntries(const OpenedItem& opened) {
  const std::wstring& folder = opened.Final;
  WIN32_FIND_DATAW found;
  const UniqueFindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &found));
  if (!search) return;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const std::wstring entry = folder + L"\\" + name;
    // The folder's own list marks a link that the system follows when it is opened.
    const bool listedAsLink = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !listedAsLink) {
      const OpenedItem walked = guard_.OpenEntry(opened, entry, name, 0);
      if (walked.Handle && !walked.IsLink && !walked.LinkFollowed && IsFolder(walked)) DeleteTreeEntries(walked);
    }
    OpenedItem item = guard_.OpenEntry(opened, entry, name, kFileAccess);
    if (listedAsLink) item.LinkFollowed |= !item.IsLink;
    DeleteOpened(item, NarrowedToAnsi(entry.rfind(L"\\\\?\\", 0) == 0 ? entry.substr(4) : entry), true);
  } while (FindNextFileW(search.Get(), &found));
}

void Removal::DeleteTree(const std::string& path) {
  OpenedItem walked;
  if (!Allowed(guard_.Open(path, 0, walked), path)) return;
  // Walked here rather than by the shell, so that no link is ever followed.
  if (walked.Handle && !walked.IsLink && !walked.LinkFollowed && IsFolder(walked)) DeleteTreeEntries(walked);
  OpenedItem item;
  if (!Allowed(guard_.Open(path, kFileAccess, item), path)) return;
  const Outcome outcome = DeleteOpened(item, path, true);
  guard_.Forget(path);
  if (outcome == Outcome::Deleted) context_.Run.Log.Line("deleted tree: " + path);
  if (outcome != Outcome::Stays) AddLine(context_.Texts().Text(text::RemovedFolderPrefix) + path);
}

void Removal::DeleteSingleFile(const std::string& path) {
  OpenedItem item;
  if (path.empty() || !Allowed(guard_.Open(path, kFileAccess, item), path)) return;
  if (DeleteOpened(item, path, true) == Outcome::Deleted) context_.Run.Log.Line("deleted: " + path);
}

bool DeleteReleasedFile(const std::string& path, RemovalGuard& guard, RunLog& log, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    OpenedItem item;
    const RemovalRefusal refusal = guard.Open(path, kFileAccess, item);
    if (refusal != RemovalRefusal::None) {
      log.Line("skipped, " + RefusalReason(refusal) + ": " + path);
      return false;
    }
    if (item.LinkFollowed) {
      log.Line("kept, a link that the system would follow: " + path);
      return false;
    }
    DWORD error = item.Error;
    const bool isLink = item.IsLink;
    if (item.Handle && MarkForDeletion(item, !isLink, error)) {
      log.Line((isLink ? "removed link: " : "deleted: ") + path);
      return true;
    }
    if (IsMissing(error)) return true;
    if (GetTickCount() - start >= timeoutMs) {
      log.Line("kept, it could not be deleted (Windows error " + std::to_string(error) + "): " + path);
      return false;
    }
    Sleep(kReleaseRetryPauseMs);
  }
}

void PruneEmptyFolders(const std::string& folder, RemovalGuard& guard) {
  for (std::string current = folder; RemoveEmptyParent(current, guard);) current = ParentPath(current);
}

}  // namespace setup
