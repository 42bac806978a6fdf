#pragma once
// The driver's step that closes configured running applications, in a setup and in a removal.

#include "runtime/setup_context_win.h"

namespace setup {

// Settings 103, 104 and 105 in a setup; 64, 97 and 108 in a removal.
void CloseConfiguredApplications(SetupContext& context);

}  // namespace setup
