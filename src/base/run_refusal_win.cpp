/*
 * Logs a refusal, shows its box or logs it in a silent run, then ends the run.
 */
#include "base/run_refusal_win.h"

#include "base/run_end_win.h"
#include "base/run_message_box_win.h"

namespace setup {

void RefuseAndEnd(const RunLog& log, bool silent, const std::string& logLine, const std::optional<RefusalBox>& box,
                  ExitCode code) {
  log.Line(logLine);
  if (box && silent) LogUnshownMessage(log, box->Text, box->Caption);
  if (box && !silent) ShowRunMessageBox(log, box->Owner, box->Text, box->Caption, box->Flags);
  // Throws RunEnding to unwind to the entry; if an end was already under way, its earlier code is
  // kept.
  EndRun(code);
}

void RefuseRunWithoutWindows(const RunLog& log) {
  // Without a box the silent flag has no effect: just this line is logged.
  RefuseAndEnd(log, true, "refused: the windows cannot be created (no desktop to draw on)", std::nullopt,
               ExitCode::CheckRefused);
}

}  // namespace setup
