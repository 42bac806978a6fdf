#pragma once
// What a run did, line by line, for whoever reads it afterwards (an administrator, a
// deployment tool, a support request). Every step writes through this one object; writing
// never changes the run: without a sink the lines go nowhere. Lines may come from more than one
// thread (the extraction's file writer); each arrives whole.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace setup {

class RunLog {
 public:
  using Sink = std::function<void(std::string_view line)>;

  RunLog() = default;
  // Moved only while no line is being written (a run's state before it starts).
  RunLog(RunLog&& other) noexcept : sink_(std::move(other.sink_)), failedItems_(other.failedItems_) {}

  // Lines go to `sink` from now on; an empty sink keeps them nowhere.
  void SetSink(Sink sink);

  void Line(std::string_view text) const;
  // An item of the installation or removal that could not be done, with the Windows error
  // code: logged, and counted, so the run can end as "finished, but some items failed".
  void ItemFailed(std::string_view what, uint32_t windowsError);
  // The same for an item that was not attempted, with why (a path the removal refuses).
  void ItemNotDone(std::string_view what, std::string_view why);
  unsigned FailedItemCount() const {
    const std::lock_guard lock(mutex_);
    return failedItems_;
  }

 private:
  mutable std::mutex mutex_;
  Sink sink_;
  unsigned failedItems_ = 0;
};

}  // namespace setup
