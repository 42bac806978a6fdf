#include "base/run_log.h"

#include <utility>

namespace setup {

void RunLog::SetSink(Sink sink) { sink_ = std::move(sink); }

void RunLog::Line(std::string_view text) const {
  if (sink_) sink_(text);
}

void RunLog::ItemFailed(std::string_view what, uint32_t windowsError) {
  ++failedItems_;
  Line("failed: " + std::string(what) + " (Windows error " + std::to_string(windowsError) + ")");
}

}  // namespace setup
