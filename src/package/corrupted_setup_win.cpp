#include "package/corrupted_setup_win.h"

#include <string>

#include "base/process_end_win.h"

namespace setup {

void AbortCorruptedSetup(const TempWorkFolder& folder, HWND owner, const RunLog& log, std::string_view reason) {
  log.Line("package refused: " + std::string(reason));
  RemoveTempWorkFolder(folder);
  MessageBoxA(owner, kCorruptedSetupText, kErrorCaption, MB_OK | MB_ICONERROR);
  EndProcess(ExitCode::PackageDamaged);
}

}  // namespace setup
