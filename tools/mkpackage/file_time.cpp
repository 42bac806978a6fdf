/*
 * Converts system clock and file times to FILETIME ticks by adding the offset of the Unix epoch.
 */
#include "file_time.h"

#include <filesystem>

namespace setup::builder {

int64_t FileTimeFromSystemTime(std::chrono::system_clock::time_point time) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  // One second after the Unix epoch gives 10000000 ticks plus the offset.
  return std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count() + kUnixEpochAsFileTime;
}

std::optional<int64_t> FileTimeOfPath(const std::string& path) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  return FileTimeFromSystemTime(std::chrono::file_clock::to_sys(time));
}

}  // namespace setup::builder
