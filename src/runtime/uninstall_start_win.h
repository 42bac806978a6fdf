#pragma once
// The driver's last step for an uninstaller: the log copy read into the run state, its
// language chosen, and a run refused before anything is removed when the log is missing or
// names no folder that may be removed.

#include "runtime/setup_context_win.h"

namespace setup {

// Ends the process with ExitCode::MissingUninstallLog (after a box unless silent) when the
// log cannot be used.
void PrepareUninstallRun(SetupContext& context);

}  // namespace setup
