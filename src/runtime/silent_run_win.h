#pragma once
// A silent run: the installation or the removal at once, from the choices the package and the
// command line make, with no wizard.

#include "base/exit_code.h"
#include "runtime/setup_context_win.h"

namespace setup {

// Runs the installation (or the removal) to its end and returns how the run ends; an end
// before that (a damaged package, a refused folder, Cancel in the progress window) unwinds
// with EndRun.
ExitCode RunSilently(SetupContext& context);

}  // namespace setup
