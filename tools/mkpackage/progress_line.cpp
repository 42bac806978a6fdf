#include "progress_line.h"

#include <cstdio>
#include <string>

namespace setup::builder {
namespace {

constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

std::string Mebibytes(double bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MiB", bytes / (1024.0 * 1024.0));
  return text;
}

}  // namespace

ProgressLine::ProgressLine(std::ostream& terminal, uint64_t totalBytes, Clock clock)
    : terminal_(terminal), total_(totalBytes), clock_(std::move(clock)), start_(clock_()) {}

void ProgressLine::Add(uint64_t bytes) {
  done_ += bytes;
  const auto now = clock_();
  if (now - start_ < kQuietStart || (width_ > 0 && now - shown_ < kRedrawInterval)) return;
  shown_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  const double rate = static_cast<double>(done_) / seconds;
  std::string line = "mkpackage: " + Mebibytes(static_cast<double>(done_)) + " of " +
                     Mebibytes(static_cast<double>(total_)) + ", " + Mebibytes(rate) + "/s";
  if (rate > 0 && total_ >= done_)
    line += ", " + std::to_string(static_cast<long long>(static_cast<double>(total_ - done_) / rate + 0.5)) + " s left";
  const size_t width = line.size();
  if (line.size() < width_) line.append(width_ - line.size(), ' ');
  terminal_ << '\r' << line << std::flush;
  width_ = width;
}

void ProgressLine::Clear() {
  if (width_ == 0) return;
  terminal_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
  width_ = 0;
}

}  // namespace setup::builder
