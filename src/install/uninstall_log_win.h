#pragma once
// The uninstall log of one installation as the machine sees it: what this installation makes
// the removal undo, joined with what an earlier installation's log in the same folder names.

#include <optional>
#include <string>
#include <vector>

#include "install/install_context.h"
#include "install/uninstall_log.h"

namespace setup {

// The log of a file, or nothing when there is none or it cannot be read as one.
std::optional<UninstallLog> ReadUninstallLogFile(const std::string& path);

// A path as Windows resolves it, for telling one item from another: the full path, in its
// long form when it exists, upper-cased (file names ignore ASCII case).
std::string SameItemPathKey(const std::string& path);

// `installedItems` and the package's records that the removal undoes, expanded for this
// installation, followed by what the log already at `earlierLogPath` names and they do not.
UninstallLog InstallationLog(const InstallContext& context, const std::vector<std::string>& installedItems,
                             const std::string& earlierLogPath);

}  // namespace setup
