#pragma once
// Every folder the shell names, for the user and for all users: the known folders, and each
// special folder of the older numbered queries, as this Windows machine sets them.

#include <string>
#include <vector>

namespace setup {

// Plain absolute paths only (virtual folders, which have none, are left out), possibly
// repeated; folders that do not exist yet are named too.
std::vector<std::wstring> ShellKnownFolders();

}  // namespace setup
