#pragma once
// The run's own temporary working folder: a new folder with a name no other run has, in the
// user's temporary folder, holding the numbered section files of the package. Nothing outside
// the run ever chooses it, so a folder, file or link planted under any name is never used.

#include <memory>
#include <optional>
#include <string>

#include "base/out_of_reach_texts.h"

namespace setup {

struct TempWorkFolder {
  std::string Path;  // ends with a backslash; empty until the folder is created
  // The folder's hold (base/held_folder_win.h), closed when the folder is removed: until then
  // a later run takes the folder for in use. A plain pointer, as portable code includes this.
  std::shared_ptr<void> Hold;
};

// Creates a fresh folder "$inst-" followed by random hexadecimal digits in `tempFolder` (empty
// takes the user's temporary folder, whose missing parent folders are created first); a name that exists in any form is
// passed over for another. When the process is elevated only the current user may open the folder. nullopt when no
// folder could be created; GetLastError() then says why.
std::optional<TempWorkFolder> CreateTempWorkFolder(const std::string& tempFolder = {});

// Lets go of the folder, deletes every file in it, then the folder. Only the folder's own
// files are touched: a link inside it is never followed, and keeps the folder.
void RemoveTempWorkFolder(TempWorkFolder& folder);

}  // namespace setup
