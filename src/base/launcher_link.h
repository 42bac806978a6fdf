#pragma once
// How the launcher and the runtime it starts stay in touch, so that a caller waiting for
// setup.exe or Uninstall.exe gets the run's outcome from the runtime itself: a killed process
// reports whatever its killer chose (0 under Wine), so its exit code proves nothing.
//
// The launcher passes two inherited handles in an environment variable: the write end of a
// pipe and a handle to the launcher process itself. Just before it ends, the runtime writes
// a LauncherReport into the pipe. A runtime that ends without writing one breaks the pipe,
// and the launcher ends with ExitCode::RuntimeEndedUnexpectedly. A finished removal reports
// that it outlives the launcher: the launcher ends at once, and the runtime waits for that end
// before it deletes Uninstall.exe, which Windows keeps while the launcher runs, and its
// emptied folders.

#include <cstdint>

namespace setup {

inline constexpr char kLauncherLinkVariable[] = "SETUPRT_LAUNCHER_LINK";

struct LauncherReport {
  uint32_t ExitCode = 0;
  // 1: the runtime goes on after the launcher and removes its own copy; 0: it ends now, and
  // the launcher waits for that end and removes the copy.
  uint32_t OutlivesLauncher = 0;
};

}  // namespace setup
