#pragma once
// The end of an uninstaller run that its launcher is waiting for: the launcher learns the
// exit code and ends, and only then can Uninstall.exe, which Windows keeps while its
// launcher runs, be deleted together with the folders it leaves empty.

#include "runtime/setup_context_win.h"

namespace setup {

// Takes over the link that the launcher passed (see base/launcher_link.h) and makes every
// end of the process after the removal has started report to the launcher first and then
// finish the deletions. Without a link nothing changes.
void TakeOverLauncherLink(SetupContext& context);

}  // namespace setup
