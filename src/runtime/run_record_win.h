#pragma once
// The run log's frame: where it goes and its first line (the command line), the facts the
// driver learns (package, mode, language), and the run's end steps it owns: the temporary
// folder removed and the exit code as the last line.

#include <windows.h>

#include <initializer_list>
#include <string>

#include "runtime/command_line.h"
#include "runtime/setup_context_win.h"

namespace setup {

// Opens the "/LOG" file when one was asked for (else the log waits in memory), logs the
// command line, and sets the exit code as the last line of every end.
void StartRunRecord(SetupContext& context, const CommandLine& commandLine);

// The package file's path and size.
void LogPackageFile(const SetupContext& context);
// Setup or uninstall, silent or not; once the package has been read.
void LogRunMode(const SetupContext& context);
// The language in use; once it is chosen.
void LogLanguage(const SetupContext& context);

// A run without its windows (no desktop to draw on) cannot do what it is there for: it ends
// with ExitCode::CheckRefused.
void EndUnlessWindowsExist(const RunLog& log, std::initializer_list<HWND> windows);

// Creates the run's own temporary folder, which every end removes, or ends with
// ExitCode::CheckRefused.
void CreateRunTempFolder(SetupContext& context);

// Ends with ExitCode::CheckRefused: `reason` goes into the log, `boxText` into an error box
// unless the run is silent.
[[noreturn]] void RefuseRun(const SetupContext& context, const std::string& reason, const std::string& boxText);

}  // namespace setup
