#pragma once
// Writes Uninstall.exe and Uninstall.ini into the installation folder so that a working pair
// is never replaced by a broken one: both are written under temporary names beside their
// destinations and moved into place only when complete.

#include <string>
#include <vector>

#include "base/message_pump.h"
#include "install/install_context.h"

namespace setup {

// `launcherImagePath` is the run's temporary file of the launcher image section. True when
// both files are in place; otherwise the failure is in the run log, no temporary file is
// left, and an earlier pair in the folder is as it was (or, when only the log could not be
// moved in, no uninstaller is there).
bool WriteUninstaller(const InstallContext& context, const std::string& launcherImagePath,
                      const std::vector<std::string>& installedItems, const MessagePump& pump = {});

}  // namespace setup
