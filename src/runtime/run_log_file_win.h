#pragma once
// The run log's file ("/LOG"): plain text, one line each, handed to Windows as soon as it is
// logged, so a run that ends abruptly still leaves every line before its end.

#include <string>

#include "base/run_log.h"

namespace setup {

// Replaces the file at `path` and makes it `log`'s sink. A file that cannot be created leaves
// the log without a sink (false), and a line that cannot be written is dropped: the log never
// changes how the run goes.
bool AttachRunLogFile(RunLog& log, const std::string& path);

}  // namespace setup
