#pragma once
// The removal's single actions, each listed on the uninstall page: deleting a file or an
// empty folder and then its emptied parents, deleting a folder tree, removing a registry
// value and then its emptied keys. Every path is judged by the run's RemovalGuard before
// anything is deleted: none of these deletes a drive root or one of the machine's own
// folders, none follows a junction or symbolic link, and paths that are not plain absolute
// paths are passed over with their line.

#include <windows.h>

#include <cstdint>
#include <string>
#include <unordered_set>

#include "base/run_log.h"
#include "install/install_context.h"
#include "uninstall/removal_guard_win.h"
#include "uninstall/uninstaller_ui.h"

namespace setup {

class Removal {
 public:
  Removal(const InstallContext& context, UninstallerUi& ui, RemovalGuard& guard)
      : context_(context), ui_(ui), guard_(guard) {}

  // AddUninstallLine: the line, then messages let through (once); short removals pause
  // at each line so that they remain readable.
  void AddLine(const std::string& text);
  // Moves the bar on by one and lets messages run.
  void Advance();

  // Lists the path when it is gone (or goes at the end of the run), then each emptied parent
  // it prunes. Without `pruneParents` the emptied parents are left for a later path of the
  // same folder.
  void DeleteAndPrune(const std::string& path, bool isFile, bool pruneParents = true);
  void DeleteTree(const std::string& path);
  void RemoveRegistryValue(int32_t rootCode, const std::string& keyPath, const std::string& valueName);
  // Deletes a single file such as a font's, without its line and without pruning.
  void DeleteSingleFile(const std::string& path);

  RemovalGuard& Guard() { return guard_; }
  const InstallContext& Context() const { return context_; }
  UninstallerUi& Ui() { return ui_; }

 private:
  // True when the guard lets the path through; otherwise the path is an item not done, and
  // the run log says why.
  bool Allowed(RemovalRefusal refusal, const std::string& path);
  enum class Outcome {
    Deleted,
    AlreadyGone,
    GoesAtTheEnd,  // the uninstaller's own file, which its launcher keeps until the end of the run
    Stays,
  };
  // An item that two steps name (a font's file is among the logged files too) counts as one
  // failed item; the second failure only has its line.
  void ItemFailed(const std::string& what, const std::string& path, const std::string& why);
  void ItemFailed(const std::string& what, const std::string& path, DWORD error);
  // What became of an item that could not be deleted; one that stays goes into the run log as
  // a failed item unless `quiet`.
  Outcome FailedDeletion(const std::string& path, DWORD error, bool quiet);
  // Deletes an opened item; a link goes as the link.
  Outcome DeleteOpened(OpenedItem& item, const std::string& path, bool clearReadOnly, bool quiet = false);
  void DeleteTreeEntries(const OpenedItem& folder);
  // A folder of the installation about to be pruned loses the staged files that a setup cut
  // short left there (install/staged_file_name.h): plain files of exactly that naming, each
  // judged and opened by the guard; links and look-alikes stay, and so does the folder then.
  void RemoveStagedLeftovers(const std::string& folder);

  const InstallContext& context_;
  UninstallerUi& ui_;
  RemovalGuard& guard_;
  std::unordered_set<std::string> failedPaths_;  // upper-case full paths
};

// Deletes a file that another process held until a moment ago (the uninstaller's own file,
// whose image outlives its launcher for a while), judged and opened as every other path:
// a link goes as the link or stays, never what it points to. Tries again until `timeoutMs`
// has passed; true when the file is gone.
bool DeleteReleasedFile(const std::string& path, RemovalGuard& guard, RunLog& log, DWORD timeoutMs);

// Removes `folder` and then each parent that is empty, stopping at the first that is not or
// that the guard keeps; nothing is listed. Used once the uninstaller's own file is gone.
void PruneEmptyFolders(const std::string& folder, RemovalGuard& guard);

}  // namespace setup
