#pragma once
// A run's own folders are held open for as long as the run lives: the handle shares reading
// and writing but not deletion, so no other program can delete or rename the folder, and a
// later run that sweeps up folders left by killed runs takes a held one for in use.

#include <string>

#include "base/win_handles.h"

namespace setup {

// The hold on the folder at `path`; empty when `path` is no real folder (a link, a file,
// missing) or another program holds it already.
UniqueHandle HoldFolder(const std::string& path);

// Removes the folder at `path` when it is a real folder that no one holds: its files, then the
// folder. A subfolder or a link in it is not ours, is never followed, and keeps it in place.
// True when the folder is gone.
bool RemoveUnheldFolder(const std::string& path);

// Deletes the file at `path` itself: not a folder, not a link and nothing reached through one
// (Wine shows a Unix symbolic link as a plain file, and deleting that by name deletes what it
// points to). A read-only file goes too. False when nothing was deleted.
bool DeleteFileItself(const std::string& path);

}  // namespace setup
