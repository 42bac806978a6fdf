#pragma once
// The end of a run whose package is damaged: the run log says why, the user is told unless
// the run is silent, and the run ends with ExitCode::PackageDamaged (whose end removes
// the temporary files).

#include <windows.h>

#include <string_view>

#include "base/run_log.h"
#include "package/corrupted_setup.h"

namespace setup {

// The box is owned by `owner`; `reason` goes only into the log.
[[noreturn]] void AbortCorruptedSetup(const RunLog& log, bool silent, HWND owner, std::string_view reason);

}  // namespace setup
