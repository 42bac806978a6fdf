#pragma once
// The driver's last step in a setup: the full-screen background behind the wizard when the
// package asks for it; otherwise the start-up window stays out of sight.

#include "runtime/setup_context_win.h"

namespace setup {

void ShowBackgroundStep(SetupContext& context);

}  // namespace setup
