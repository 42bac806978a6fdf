#pragma once
// Every end of the process goes through here, so each run ends with the exit code that says
// how it ended.

#include <windows.h>

#include "startup/exit_code.h"
#include "startup/temp_work_folder_win.h"

namespace setup {

inline constexpr char kCorruptedSetupText[] = "The setup files are corrupted. Please obtain a new copy of the program.";
inline constexpr char kErrorCaption[] = "Error";

[[noreturn]] void EndProcess(ExitCode code);

// Removes the temporary files, tells the user (box owned by `owner`) and ends with
// ExitCode::PackageDamaged.
[[noreturn]] void AbortCorruptedSetup(const TempWorkFolder& folder, HWND owner);

}  // namespace setup
