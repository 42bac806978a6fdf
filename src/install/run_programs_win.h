#pragma once
// The programs and documents the package asks to start: the setup's records in two stages
// (before the files and at the very end), the uninstaller's in its own run.

#include "install/install_context.h"
#include "install/installer_ui.h"

namespace setup {

// Starts, through the shell, the records of this run whose stage is `stage`, each followed
// by a progress step; a record with the wait flag is waited for, with the window kept
// responsive. A setup shows its status text first; the uninstaller shows none.
void RunPrograms(const InstallContext& context, InstallProgress& ui, int32_t stage);

}  // namespace setup
