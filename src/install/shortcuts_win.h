#pragma once
// Shell links of the installation: in the program group, on the desktop, in the Start menu,
// in Quick Launch, or at a path given in full, as the user's choices allow.

#include <string>
#include <vector>

#include "install/install_context.h"
#include "install/installer_ui.h"

namespace setup {

// Every shortcut record in order, each followed by a progress step. Each link saved (or
// attempted once the link object existed) is appended to `installedItems`.
void CreateShortcuts(const InstallContext& context, InstallProgress& ui, std::vector<std::string>& installedItems);

}  // namespace setup
