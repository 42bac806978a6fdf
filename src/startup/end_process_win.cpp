/*
 * Ends the process with the exit code as a plain number, after a clean-up where the package is
 * damaged.
 */
#include "startup/end_process_win.h"

namespace setup {

void EndProcess(ExitCode code) {
  ExitProcess(static_cast<UINT>(code));
}

void AbortCorruptedSetup(const TempWorkFolder& folder, HWND owner) {
  // Removed before the box opens, so nothing stays behind if the process is killed while the box
  // waits.
  RemoveTempWorkFolder(folder);
  MessageBoxA(owner, kCorruptedSetupText, kErrorCaption, MB_OK | MB_ICONERROR);
  EndProcess(ExitCode::PackageDamaged);
}

}  // namespace setup
