#pragma once
// The run log's frame: where it goes and its first line (the command line), the facts the
// driver learns (package, mode, language), and its last line, the exit code, written by
// every end of the process.

#include "runtime/command_line.h"
#include "runtime/setup_context_win.h"

namespace setup {

// Opens the "/LOG" file when one was asked for, logs the command line, and makes every
// EndProcess log its exit code first.
void StartRunRecord(SetupContext& context, const CommandLine& commandLine);

// The package file's path and size.
void LogPackageFile(const SetupContext& context);
// Setup or uninstall, silent or not; once the package has been read.
void LogRunMode(const SetupContext& context);
// The language in use; once it is chosen.
void LogLanguage(const SetupContext& context);

}  // namespace setup
