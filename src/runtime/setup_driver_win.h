#pragma once
// The setup driver: everything between the process start and the wizard. It either returns
// with the package read and the command line applied, or ends the process itself.

#include <string>
#include <vector>

#include "runtime/setup_context_win.h"

namespace setup {

// `arguments` is the whole argument vector, element 0 being the program itself.
void RunSetupDriver(SetupContext& context, const std::vector<std::string>& arguments);

}  // namespace setup
