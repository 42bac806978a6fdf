/*
 * Puts a deleted uninstall log back from the run's copy when a removal ends early. The guard
 * registers a step for the end of the run, and that step reads RemovalDone only when it fires, so
 * Done() merely sets the flag.
 */
#include "uninstall/uninstall_log_restore_win.h"

#include <windows.h>

#include <string>

#include "base/file_system_win.h"
#include "base/path_parts.h"
#include "install/uninstall_log.h"

namespace setup {

void RestoreUninstallLog(RunState& run) {
  RunLog& log = run.Log;
  if (!FileExists(run.PackageFile)) return;
  const std::string target = FolderPart(run.PackageFile) + kUninstallLogName;
  if (GetFileAttributesA(target.c_str()) != INVALID_FILE_ATTRIBUTES) return;
  // The process id keeps two runs from sharing a staged name; TRUE makes the copy fail if that
  // name exists.
  const std::string staged = target + "." + std::to_string(GetCurrentProcessId()) + ".tmp";
  if (!CopyFileA(run.UninstallLogCopy.c_str(), staged.c_str(), TRUE)) {
    log.ItemFailed("put back the uninstall log " + target, GetLastError());
    return;
  }
  // No replacing move: a log that appeared meanwhile is someone else's and stays.
  if (!MoveFileExA(staged.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
    // Logged before the delete, which could overwrite the last error.
    log.ItemFailed("put back the uninstall log " + target, GetLastError());
    DeleteFileA(staged.c_str());
    return;
  }
  log.Line("uninstall log put back, the removal is left undone: " + target);
}

UndoneRemovalGuard::UndoneRemovalGuard(RunState& run)
    : run_(run), restoreAtEnd_(RunEndStep::RestoreUninstallLog, [this](ExitCode) {
        if (!run_.RemovalDone) RestoreUninstallLog(run_);
      }) {
  run_.RemovalStarted = true;
}

void UndoneRemovalGuard::Done() { run_.RemovalDone = true; }

}  // namespace setup
