#pragma once
// The one way a run refuses to go on: the reason goes into the run log, the user is told in a
// box (a silent run logs the box instead), and the run ends with the code that says why.

#include <windows.h>

#include <optional>
#include <string>

#include "base/exit_code.h"
#include "base/run_log.h"

namespace setup {

struct RefusalBox {
  HWND Owner;
  std::string Text;
  std::string Caption;
  UINT Flags = MB_OK | MB_ICONERROR;
};

// `box` is left out where there is no window to show one on.
[[noreturn]] void RefuseAndEnd(const RunLog& log, bool silent, const std::string& logLine,
                               const std::optional<RefusalBox>& box, ExitCode code);

// A run that needs its windows and cannot make them (no desktop to draw on) cannot do what it
// is there for: it ends with ExitCode::CheckRefused.
[[noreturn]] void RefuseRunWithoutWindows(const RunLog& log);

}  // namespace setup
