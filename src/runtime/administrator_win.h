#pragma once
// Whether the run can act as an administrator right now.

#include <windows.h>

namespace setup {

// The thread's own token when it has one, else the process token. False when no token can
// be read.
bool IsAdministrator();

// Whether `token` holds the built-in Administrators group enabled. A group that is only
// there to deny access (a filtered token under user account control) does not count: such a
// run cannot write where an administrator can.
bool TokenActsAsAdministrator(HANDLE token);

}  // namespace setup
