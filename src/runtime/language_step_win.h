#pragma once
// The driver's language steps: the language the wizard speaks, chosen in the language dialog
// when the package has several and the command line named none, and its texts put in place.

#include "runtime/setup_context_win.h"

namespace setup {

// A cancelled dialog removes the temporary folder and ends the run as cancelled. A silent run
// never asks: it takes the language the dialog would have preselected.
void ChooseLanguage(SetupContext& context);

}  // namespace setup
