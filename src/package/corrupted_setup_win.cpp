/*
 * Ends the run on a damaged package; the reason is logged before the box opens, since nothing
 * after EndProcess runs.
 */
#include "package/corrupted_setup_win.h"

#include <string>

#include "base/process_end_win.h"
#include "base/run_message_box_win.h"

namespace setup {

void AbortCorruptedSetup(const RunLog& log, bool silent, HWND owner, std::string_view reason) {
  log.Line("package refused: " + std::string(reason));
  ShowRunMessageBox(log, silent, owner, kCorruptedSetupText, kErrorCaption, MB_OK | MB_ICONERROR, IDOK);
  EndProcess(ExitCode::PackageDamaged);
}

}  // namespace setup
