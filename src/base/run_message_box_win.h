#pragma once
// The run's message boxes. A silent run shows none, ever: what the box would have said goes
// into the run log, and the run takes the answer it would take with no one there to press a
// button. Interactive runs log the box too, so the log tells what the user was asked.

#include <windows.h>

#include <string>

#include "base/run_log.h"

namespace setup {

// MB_... flags as the platform defines them; returns the button pressed (IDOK, IDYES, ...),
// or `silentAnswer` when `silent`.
int ShowRunMessageBox(const RunLog& log, bool silent, HWND owner, const std::string& text, const std::string& caption,
                      UINT flags, int silentAnswer);

}  // namespace setup
