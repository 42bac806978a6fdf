#pragma once
// The end of a run whose package is damaged: the run log says why, the temporary files go,
// the user is told, and the process ends with ExitCode::PackageDamaged.

#include <windows.h>

#include <string_view>

#include "base/run_log.h"
#include "base/temp_work_folder_win.h"
#include "package/corrupted_setup.h"

namespace setup {

// The box is owned by `owner`; `reason` goes only into the log.
[[noreturn]] void AbortCorruptedSetup(const TempWorkFolder& folder, HWND owner, const RunLog& log,
                                      std::string_view reason);

}  // namespace setup
