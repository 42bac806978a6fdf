#pragma once
// The removal's single actions, each listed on the uninstall page: deleting a file or an
// empty folder and then its emptied parents, deleting a folder tree, removing a registry
// value and then its emptied keys. None deletes a drive root or one of the machine's own
// folders, none follows a junction or symbolic link, and paths that are not plain absolute
// paths are passed over with their line.

#include <windows.h>

#include <cstdint>
#include <string>

#include "install/install_context.h"
#include "uninstall/removal_paths.h"
#include "uninstall/uninstaller_ui.h"

namespace setup {

// The machine's own folders as this Windows machine names them.
ProtectedFolders MachineProtectedFolders(const MachineFolders& machine);

class Removal {
 public:
  Removal(const InstallContext& context, UninstallerUi& ui, ProtectedFolders protectedFolders)
      : context_(context), ui_(ui), protected_(std::move(protectedFolders)) {}

  // AddUninstallLine: the line, with messages let through around it; short removals pause
  // at each line so that they remain readable.
  void AddLine(const std::string& text);
  // Moves the bar on by one and lets messages run.
  void Advance();

  void DeleteAndPrune(const std::string& path, bool isFile);
  void DeleteTree(const std::string& path);
  void RemoveRegistryValue(int32_t rootCode, const std::string& keyPath, const std::string& valueName);
  // Deletes a single file such as a font's, without its line and without pruning.
  void DeleteSingleFile(const std::string& path);

  const ProtectedFolders& Protected() const { return protected_; }
  const InstallContext& Context() const { return context_; }
  UninstallerUi& Ui() { return ui_; }

 private:
  // False (with a log line) for a path the removal must not touch.
  bool MayDelete(const std::string& path);
  // A failed deletion goes into the run log as a failed item, unless the file is missing or
  // is the uninstaller's own file, which its launcher keeps until the end of the run.
  void NoteFailedDeletion(const std::string& what, const std::string& path, DWORD error);
  void DeleteTreeEntries(const std::string& folder);

  const InstallContext& context_;
  UninstallerUi& ui_;
  ProtectedFolders protected_;
};

// Removes `folder` and then each parent that is empty, stopping at the first that is not or
// that is protected; nothing is listed. Used once the uninstaller's own file is gone.
void PruneEmptyFolders(const std::string& folder, const ProtectedFolders& protectedFolders);

}  // namespace setup
