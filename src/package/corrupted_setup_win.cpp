/*
 * Composes the refusal of a damaged package for RefuseAndEnd: the reason joins the log line, while
 * the box text stays fixed.
 */
#include "package/corrupted_setup_win.h"

#include <string>

#include "base/run_refusal_win.h"

namespace setup {

void AbortCorruptedSetup(const RunLog& log, bool silent, HWND owner, std::string_view reason) {
  RefuseAndEnd(log, silent, "package refused: " + std::string(reason),
               RefusalBox{owner, kCorruptedSetupText, kErrorCaption}, ExitCode::PackageDamaged);
}

}  // namespace setup
