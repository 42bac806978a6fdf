#pragma once
// The folders this mkpackage executable looks in for the Windows programs: share/setuprt of
// the prefix it is installed in, or, run from its build tree, the Windows build beside it.

#include <filesystem>
#include <vector>

namespace setup::builder {

std::vector<std::filesystem::path> InstalledProgramFolders();

}  // namespace setup::builder
