#pragma once
// Windows FILETIME values (100-nanosecond units since 1 January 1601, UTC) as the package
// stores them for every installed file.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace setup::builder {

inline constexpr int64_t kUnixEpochAsFileTime = 116444736000000000;

int64_t FileTimeFromSystemTime(std::chrono::system_clock::time_point time);
// The modification time of `path`; nullopt when it cannot be read.
std::optional<int64_t> FileTimeOfPath(const std::string& path);

// SOURCE_DATE_EPOCH (seconds since 1970, UTC) as a FILETIME; nullopt when `value` is null or
// empty. Anything but a decimal number of seconds is a BuildError.
std::optional<int64_t> SourceDateEpochAsFileTime(const char* value);

}  // namespace setup::builder
