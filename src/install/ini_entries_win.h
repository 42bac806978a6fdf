#pragma once
// The INI file values of the installation, written through the system's private-profile
// functions, so quoting and the home of a file named without a folder are the system's.

#include "install/install_context.h"
#include "install/installer_ui.h"

namespace setup {

// Every INI record in order, each followed by a progress step. A record whose overwrite flag
// reads as 0 leaves a non-empty existing value alone.
void WriteIniEntries(const InstallContext& context, InstallProgress& ui);

}  // namespace setup
