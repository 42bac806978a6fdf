#include "package/corrupted_setup_win.h"

#include "base/process_end_win.h"

namespace setup {

void AbortCorruptedSetup(const TempWorkFolder& folder, HWND owner) {
  RemoveTempWorkFolder(folder);
  MessageBoxA(owner, kCorruptedSetupText, kErrorCaption, MB_OK | MB_ICONERROR);
  EndProcess(ExitCode::PackageDamaged);
}

}  // namespace setup
