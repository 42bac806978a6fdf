#pragma once
// Self-registering servers: each file of the package's list registers itself through the
// system's registration tool, which runs alongside the installation.

#include <cstdint>
#include <string>

#include "install/folder_codes.h"
#include "install/install_context.h"
#include "install/installer_ui.h"

namespace setup {

// Starts the registration tool of the system folder (never one found through the search
// path) with `switches` and the quoted `path`, in a normal window, without waiting for it.
// 0 when it started, else the Windows error.
uint32_t StartRegistrationTool(const MachineFolders& machine, const std::string& switches, const std::string& path);

// Every server record in order: its status line and progress step, then the tool started
// with "/s"; a short pause before the next record.
void RegisterServers(const InstallContext& context, InstallProgress& ui);

}  // namespace setup
