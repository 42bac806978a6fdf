#pragma once
// The setup driver: the start-up steps between the process start and the silent run or the
// wizard. It either returns with the package read and the command line applied, or ends the
// process itself.

#include <string>
#include <vector>

#include "runtime/setup_context_win.h"

namespace setup {

// `arguments` is the whole argument vector, element 0 being the program itself.
// `packageOutOfReach`: argument 1 names a file that no form of its path lets the ANSI
// functions open.
void RunSetupDriver(SetupContext& context, const std::vector<std::string>& arguments, bool packageOutOfReach);

}  // namespace setup
