#pragma once
#include <cstddef>
#include <cstdint>

namespace setup {

// The standard CRC-32 (reflected 0xEDB88320), as zlib computes it.
uint32_t Crc32(const void* data, size_t size);
// Continues `previous`, the CRC-32 of the bytes before these: Crc32(a + b) = Crc32(b, Crc32(a)).
uint32_t Crc32(const void* data, size_t size, uint32_t previous);

// Fuzz builds skip CRC comparisons so the fuzzer reaches the decoder and the tables.
inline bool CrcMatches(uint32_t expected, uint32_t actual) {
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  (void)expected;
  (void)actual;
  return true;
#else
  return expected == actual;
#endif
}

}  // namespace setup
