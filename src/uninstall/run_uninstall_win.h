#pragma once
// The whole removal in one call: the logged files and shortcuts and the package's own
// entries, in a fixed order, each action listed on the uninstall page.

#include "install/install_context.h"
#include "uninstall/uninstaller_ui.h"

namespace setup {

// Takes the installation folder from the log (the driver has checked it), removes, and then
// returns at once when silent or after showing the page's done state.
void RunUninstall(InstallContext& context, UninstallerUi& ui);

}  // namespace setup
