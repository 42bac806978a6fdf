#pragma once
// Asks running applications to close before the setup or the removal touches their files:
// their windows are found by caption.

#include "base/run_log.h"
#include "runtime/window_to_close.h"

namespace setup {

// Posts a close request to each window found in turn, without waiting for it. Stops when no
// window is found or the same one is found twice in a row (it has not closed yet), so an
// application usually gets one request. Windows of this process are never asked.
void CloseRunningApplications(const CloseTarget& target, RunLog& log);

}  // namespace setup
