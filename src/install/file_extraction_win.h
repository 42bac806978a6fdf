#pragma once
// Writes the package's files to their destinations, in the solid or the volume layout of
// the file data, with their time stamps and existing-file rules.

#include <string>
#include <vector>

#include "install/install_context.h"
#include "install/installer_ui.h"

namespace setup {

// Files written (or meant to be written) whose record asks for it are appended to
// `installedItems`. Damaged file data ends the program through the corrupted-setup abort; a
// refused continuation volume ends it as cancelled.
// The file data and every continuation volume present against the package's integrity record
// (nothing without one), before anything is installed; damage ends the program through the
// corrupted-setup abort.
void CheckFileData(const InstallContext& context, InstallerUi& ui);

// The path of continuation volume `number` (2, 3, ...) beside the package file.
std::string VolumePath(const InstallContext& context, int number);

void ExtractFiles(const InstallContext& context, InstallerUi& ui, std::vector<std::string>& installedItems);

}  // namespace setup
