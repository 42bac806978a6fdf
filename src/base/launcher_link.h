#pragma once
// How an uninstaller's launcher and the runtime it starts stay in touch, so that a caller
// waiting for Uninstall.exe gets the removal's outcome, while the runtime can still delete
// Uninstall.exe, which Windows keeps while the launcher runs.
//
// The launcher passes two inherited handles in an environment variable: the write end of a
// pipe and a handle to the launcher process itself. When the removal has finished, the
// runtime writes its 4-byte exit code into the pipe; the launcher ends with that code, and
// the runtime waits for the launcher's end before it deletes Uninstall.exe and its emptied
// folders. A runtime that ends without writing breaks the pipe, and the launcher passes on
// its exit code as for a setup.

namespace setup {

inline constexpr char kLauncherLinkVariable[] = "SETUPRT_LAUNCHER_LINK";

}  // namespace setup
