#pragma once
// The whole installation in one call, once the user confirmed it (or at once when silent).
// What follows it (the next page, the end of a silent run) is the caller's.

#include "install/install_context.h"
#include "install/installer_ui.h"

namespace setup {

// Tests the package's integrity and runs the installation steps in their fixed order; returns
// when they are done, or ends the program when the package or the folder is refused.
void RunInstallation(const InstallContext& context, InstallerUi& ui);

}  // namespace setup
