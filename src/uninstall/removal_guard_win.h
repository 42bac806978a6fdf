#pragma once
// The one judgement of every path the removal deletes or prunes, whichever list names it. It
// is made on the path as Windows resolves it: the full path, and the files it leads to by
// their identity (volume and file number), never by its spelling; none of the machine's own
// folders nor a folder that holds one is removed, and no step of a path may be a junction or
// symbolic link. What it learns of a folder holds for the rest of the run, so a removal of
// many files pays for each folder once.

#include <windows.h>

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/win_handles.h"
#include "install/folder_codes.h"
#include "uninstall/removal_paths.h"

namespace setup {

enum class RemovalRefusal {
  None,
  NotAbsolute,  // no plain absolute path (relative, or a device or volume name)
  Wildcard,
  Protected,    // a drive root, one of the machine's folders, or a folder holding one
  ThroughLink,  // a folder on the way to it is a junction or symbolic link
  Unchecked,    // a folder on the way to it cannot be opened to be checked
  OutsideInstallation,
};

// The log line's reason for a refusal.
std::string RefusalReason(RemovalRefusal refusal);

// Which file an item is: the serial of its volume and its number on that volume.
struct FileIdentity {
  DWORD Volume = 0;
  ULONGLONG Number = 0;
  bool operator<(const FileIdentity& other) const {
    return Volume != other.Volume ? Volume < other.Volume : Number < other.Number;
  }
};

// An item opened for its removal as itself, with the access asked for.
struct OpenedItem {
  UniqueHandle Handle;
  DWORD Error = ERROR_SUCCESS;  // when it could not be opened
  DWORD Attributes = 0;
  FileIdentity Identity;
  bool IsLink = false;        // a junction or symbolic link, opened as the link
  bool LinkFollowed = false;  // the system opened what a link points to (Wine does)
  std::wstring Final;         // where it is, as the system names it ("\\?\C:\...")
};

class RemovalGuard {
 public:
  // None of `protectedFolders` and none of their parents is removed.
  explicit RemovalGuard(const std::vector<std::wstring>& protectedFolders);

  // Judges `path` on its text and on every folder from its root to it, then opens its item
  // without following a link. A protected item, or one outside the confinement, is refused;
  // a missing one leaves `item.Handle` empty with its error.
  RemovalRefusal Open(const std::string& path, DWORD access, OpenedItem& item);
  // An entry `name` found in a folder opened by Open or OpenEntry, opened the same way; for
  // walks through a tree.
  OpenedItem OpenEntry(const OpenedItem& folder, const std::wstring& path, const std::wstring& name,
                       DWORD access) const;

  // From now on only the installation folder and what lies below it are removed.
  void ConfineTo(const std::string& installDir);
  // The first, textual filter: the folders' spellings as the shell gives them.
  const ProtectedFolders& TextFilter() const { return textFilter_; }

  // A folder that was removed: what was learnt of it and below it no longer holds.
  void Forget(const std::string& path);

 private:
  struct FolderVerdict {
    RemovalRefusal Refusal = RemovalRefusal::None;  // for the items inside it
    bool Missing = false;
    bool IsLink = false;
    std::wstring Final;
    DWORD Volume = 0;  // the serial of the volume it lies on, which its entries share
  };

  void AddProtected(const std::wstring& folder, std::set<std::wstring>& seen);
  // Why `path` must not be touched, judged on its text and the folders on its way; or none,
  // with the full path of the item.
  RemovalRefusal Resolve(const std::string& path, std::wstring& full);
  bool IsProtected(const FileIdentity& identity, const std::wstring& final) const;
  // `itself`: what was learnt of the item's own path, if it was judged as a folder.
  OpenedItem OpenInFolder(const FolderVerdict& folder, const FolderVerdict* itself, const std::wstring& path,
                          const std::wstring& name, DWORD access) const;
  const FolderVerdict& Folder(const std::wstring& folder);
  FolderVerdict JudgeFolder(const std::wstring& folder);
  bool WithinConfinement(const std::wstring& final) const;

  ProtectedFolders textFilter_{{}};
  std::set<FileIdentity> protectedIdentities_;
  std::set<std::wstring> protectedFinals_;                   // upper case
  std::unordered_map<std::wstring, FolderVerdict> folders_;  // by upper-case full path
  std::wstring confinedTo_;                                  // upper-case final path
};

// The guard of this run, with the machine's folders as the shell names them (asked once).
RemovalGuard& MachineRemovalGuard(const MachineFolders& machine);

// The installation folder recorded in the log, with one trailing backslash, or empty when it
// is no folder the removal may work in: refused by the guard, a link, or through one.
std::string UsableInstallDir(const std::string& recorded, RemovalGuard& guard);

}  // namespace setup
