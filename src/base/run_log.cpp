/*
 * Passes log lines to a replaceable sink and counts failed items, both under one mutex.
 */
#include "base/run_log.h"

#include <utility>

namespace setup {

void RunLog::SetSink(Sink sink) {
  const std::lock_guard lock(mutex_);
  sink_ = std::move(sink);
}

void RunLog::Line(std::string_view text) const {
  const std::lock_guard lock(mutex_);
  // Called with the lock held, so lines never interleave; a sink must not call back into this log.
  if (sink_) sink_(text);
}

void RunLog::ItemFailed(std::string_view what, uint32_t windowsError) {
  ItemNotDone(what, "Windows error " + std::to_string(windowsError));
}

void RunLog::ItemNotDone(std::string_view what, std::string_view why) {
  {
    // The lock ends with this block because Line takes the same non-recursive mutex.
    const std::lock_guard lock(mutex_);
    ++failedItems_;
  }
  Line("failed: " + std::string(what) + " (" + std::string(why) + ")");
}

}  // namespace setup
