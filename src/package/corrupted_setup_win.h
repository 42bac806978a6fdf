#pragma once
// The end of a run whose package is damaged: the temporary files go, the user is told, and
// the process ends with ExitCode::PackageDamaged.

#include <windows.h>

#include "base/temp_work_folder_win.h"
#include "package/corrupted_setup.h"

namespace setup {

// The box is owned by `owner`.
[[noreturn]] void AbortCorruptedSetup(const TempWorkFolder& folder, HWND owner);

}  // namespace setup
