#pragma once
// The installation folder checked on this machine before any step runs.

#include <optional>
#include <string>

namespace setup {

// Why `folder` cannot be the installation folder, or nullopt: besides its form, its drive or
// share must be there and no part of it may be an existing file.
std::optional<std::string> InstallFolderProblem(const std::string& folder);

}  // namespace setup
