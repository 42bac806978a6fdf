#pragma once
// The title of a run: the caption of its windows and message boxes.

#include <string>

#include "install/install_context.h"

namespace setup {

// The setup's title, or the uninstaller's in the language of the run (the language table's
// text, else the package's one title for every language), folder names expanded.
std::string RunTitle(const InstallContext& context);

}  // namespace setup
