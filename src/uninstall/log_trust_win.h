#pragma once
// Whether an elevated removal may take its log at its word. A log that a user without
// administrator rights could have written (in a per-user installation folder, or a folder
// whose access list lets users write) could otherwise name any file of the machine.

#include <windows.h>

#include <string>

#include "base/win_handles.h"

namespace setup {

// True when this process runs elevated and `logFile`, or the folder holding it, could be
// changed by the same user without administrator rights: each access list (read through
// GetNamedSecurityInfo) is checked with AccessCheck against this process's token with the
// Administrators group turned into a deny-only group. An access list that cannot be read
// counts as open.
bool ElevatedWithLogOpenToNonAdministrators(const std::string& logFile);

// One object's descriptor against such a token (an impersonation token): any right that
// writes, deletes, re-permits or takes it, or (for a folder) adds to or deletes from it.
bool OpenToToken(PSECURITY_DESCRIPTOR descriptor, HANDLE token, bool isFolder);

// This process's token with the Administrators group for deny only, as an impersonation
// token for AccessCheck; empty when it cannot be made.
UniqueHandle NonAdministratorToken();

}  // namespace setup
