#pragma once
// Lets a frequent call do its costly part at most once per interval (window updates, message
// pumps), judged by a clock read that costs nothing next to a window request.

#include <chrono>

namespace setup {

class IntervalPace {
 public:
  explicit IntervalPace(std::chrono::milliseconds interval) : interval_(interval) {}

  // True on the first call and then once `interval` has passed since the last true.
  bool Due() {
    const auto now = std::chrono::steady_clock::now();
    if (started_ && now - last_ < interval_) return false;
    started_ = true;
    last_ = now;
    return true;
  }

 private:
  std::chrono::steady_clock::duration interval_;
  std::chrono::steady_clock::time_point last_{};
  bool started_ = false;
};

}  // namespace setup
