#pragma once
// The end of a run that its launcher is waiting for: the launcher learns the exit code from
// the runtime's report. After a removal the launcher ends first, and only then can
// Uninstall.exe, which Windows keeps while its launcher runs, be deleted together with the
// folders it leaves empty.

#include "runtime/setup_context_win.h"

namespace setup {

// Takes over the link that the launcher passed (see base/launcher_link.h): every end of the
// process reports to the launcher last, and an end after a finished removal reports first and
// then finishes the deletions. Without a link nothing changes. Called before anything can end
// the run.
void TakeOverLauncherLink(SetupContext& context);

}  // namespace setup
