#pragma once
// What the process's own token says: whether it runs elevated, and whose it is.

#include <windows.h>

#include <string>

#include "base/win_handles.h"

namespace setup {

// The process's own token, opened for `access`; empty when it cannot be opened.
UniqueHandle OwnProcessToken(DWORD access);

// True when the process runs with an elevated token; false also when the token cannot be read.
bool ProcessIsElevated();

// The SID of the process's user in its text form ("S-1-5-21-..."); empty when it cannot be read.
std::string ProcessUserSid();

}  // namespace setup
