#pragma once
// Folders that killed runs left in the user's temporary folder: a run (and the launcher's
// copy of the runtime) holds its own folder open for its whole life (base/held_folder_win.h),
// so one of our naming that no one holds belongs to a run that is gone.

#include <string>
#include <vector>

namespace setup {

// True for "$inst-" or "setup-" followed by exactly eight lowercase hexadecimal digits.
bool IsWorkFolderName(const std::string& name);

// Removes every real folder of that naming in `tempFolder` (with its trailing backslash)
// that no run holds; links of that name, folders of other names and held folders stay.
// Returns the paths removed.
std::vector<std::string> RemoveStaleWorkFolders(const std::string& tempFolder);

}  // namespace setup
