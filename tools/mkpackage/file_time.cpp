#include "file_time.h"

#include <charconv>
#include <filesystem>
#include <string_view>

#include "build_error.h"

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

std::optional<int64_t> SourceDateEpochAsFileTime(const char* value) {
  if (value == nullptr || *value == '\0') return std::nullopt;
  // Up to the year 30000: beyond, the FILETIME would overflow.
  constexpr int64_t kLatestSeconds = 885000000000;
  int64_t seconds = 0;
  const std::string_view text(value);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc() || end != text.data() + text.size() || seconds < 0 || seconds > kLatestSeconds)
    throw BuildError("SOURCE_DATE_EPOCH: expected the seconds since 1970-01-01 UTC, got \"" + std::string(text) + "\"");
  return kUnixEpochAsFileTime + seconds * 10000000;
}

}  // namespace setup::builder
