#pragma once
// The uninstaller's start reads the uninstall log from a copy in the temporary working
// folder, so removing the installation folder never pulls the log away underneath it.

#include <string>

#include "base/temp_work_folder_win.h"

namespace setup {

// Copies "Uninstall.ini" from the folder of `packageFile` to numbered file 11 of `folder` and
// returns the copy's path. An older copy is removed first: when the copy fails there is no
// copy at all, never one left over from another run.
std::string CopyUninstallLog(const std::string& packageFile, const TempWorkFolder& folder);

}  // namespace setup
