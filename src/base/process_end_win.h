#pragma once
// Every end of the process goes through EndProcess, so each run ends with the exit code that
// says how it ended. The program's top sets what must happen first (temporary files, the run
// log), so any layer can end the run without knowing what the top keeps.

#include <functional>

#include "base/exit_code.h"

namespace setup {

using ProcessEndHandler = std::function<void(ExitCode)>;

// Replaces the handler that EndProcess runs before the process exits; returns the one it
// replaced, so a later step can run before it and then hand over.
ProcessEndHandler SetProcessEndHandler(ProcessEndHandler handler);

[[noreturn]] void EndProcess(ExitCode code);

}  // namespace setup
