#pragma once
// The run's message boxes: every box a run shows goes through here, so the run log says what
// the user was asked and what they answered. A silent run never comes here: the code that
// would ask decides what a silent run does, and logs the box it did not show.

#include <windows.h>

#include <string>

#include "base/run_log.h"

namespace setup {

// MB_... flags as the platform defines them; returns the button pressed (IDOK, IDYES, ...).
int ShowRunMessageBox(const RunLog& log, HWND owner, const std::string& text, const std::string& caption, UINT flags);

// What a box would have said, in a silent run that shows none.
void LogUnshownMessage(const RunLog& log, const std::string& text, const std::string& caption);

}  // namespace setup
