#pragma once
// The removal deletes Uninstall.ini last of its own steps and Uninstall.exe only after its
// launcher has ended. A removal cut short between the two (a crash, a kill, a power cut)
// leaves an uninstaller with no log and nothing else to remove; a later run of it recognises
// that state and finishes the removal instead of refusing for want of the log.

#include <string>

#include "uninstall/removal_guard_win.h"

namespace setup {

// True when the uninstaller's folder holds nothing but the uninstaller itself and is a
// folder that the removal may work in.
bool OnlyTheUninstallerIsLeft(const std::string& uninstaller, RemovalGuard& guard);

}  // namespace setup
