#pragma once
// The whole installation in one call, once the user confirmed it (or at once when silent).

#include "install/install_context.h"
#include "install/installer_ui.h"

namespace setup {

// Tests the package's integrity, runs the installation steps in their fixed order, then
// ends the program when silent or shows the wizard's next page.
void RunInstallation(const InstallContext& context, InstallerUi& ui);

}  // namespace setup
