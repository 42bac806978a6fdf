#pragma once
// The line a build shows on a terminal while it compresses: bytes done, rate, time left. It
// appears only once the build has taken a second, is rewritten at most ten times a second,
// and is cleared at the end, so the final line and any error stand as they would without it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>

namespace setup::builder {

class ProgressLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  ProgressLine(std::ostream& terminal, uint64_t totalBytes, Clock clock = std::chrono::steady_clock::now);
  ~ProgressLine() { Clear(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void Add(uint64_t bytes);
  // Removes the line from the terminal when one was shown.
  void Clear();

 private:
  std::ostream& terminal_;
  uint64_t total_;
  uint64_t done_ = 0;
  Clock clock_;
  std::chrono::steady_clock::time_point start_, shown_{};
  size_t width_ = 0;  // of the line now on the terminal
};

}  // namespace setup::builder
