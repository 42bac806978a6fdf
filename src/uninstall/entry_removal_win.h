#pragma once
// Undoing the package's own entries, which the uninstaller reads from its copy of the setup
// stream: server registrations, INI entries and fonts.

#include "uninstall/removal_win.h"

namespace setup {

// Starts "regsvr32 /u /s" on each server whose unregister flag is set, then lets the tools end
// (for a bounded time) before anything is deleted; their outcome is not asked.
void UnregisterServers(Removal& removal);
// Removes each flagged key; an emptied section goes too, and an emptied file with it.
void RemoveIniEntries(Removal& removal);
// Removes each font's registration, unloads it, deletes its file, then tells the windows.
void RemoveFonts(Removal& removal);

}  // namespace setup
