#pragma once
// Fonts of the installation: registered under the system's fonts key, loaded into the running
// system and announced to every top-level window.

#include <string>

#include "install/install_context.h"
#include "install/installer_ui.h"

namespace setup {

// "Software\Microsoft\Windows NT\CurrentVersion\Fonts" on the NT family, without " NT" on
// the older one.
std::string FontsRegistryKey();

// The text a font's registration holds: the bare file name for a file inside the Fonts
// folder (compared ignoring ASCII case), the full path for one anywhere else.
std::string FontRegistrationData(const std::string& fontFile, const std::string& fontsFolder);

// Every font record in order, each followed by a progress step; a file that does not exist
// is passed over. An existing registration of the same name is kept, but the file is still
// loaded.
void InstallFonts(const InstallContext& context, InstallProgress& ui);

}  // namespace setup
