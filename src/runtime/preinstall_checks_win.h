#pragma once
// The checks before a setup may start: the Windows version, administrator rights and the
// .NET Framework, in that order.

#include "runtime/setup_context_win.h"

namespace setup {

inline constexpr char kAdministratorRequired[] =
    "You must be logged in as an administrator when installing this program.";

// A refused check says why in a message box (a silent run only logs it), removes the
// temporary folder and ends the run as refused. Returns when every check passed.
void RunPreInstallChecks(SetupContext& context);

}  // namespace setup
