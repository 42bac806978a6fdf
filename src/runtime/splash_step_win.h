#pragma once
// The driver's splash step: the splash picture when the package asks for one, then the
// start-up window is opaque again.

#include "runtime/setup_context_win.h"

namespace setup {

void ShowSplashStep(SetupContext& context);

}  // namespace setup
