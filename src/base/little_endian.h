#pragma once
// Fixed-width integers as the package format, the bitmap files and the compressed blocks store
// them: least significant byte first, whatever the byte order of the machine.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace setup {

template <typename T>
T ReadLittleEndian(const uint8_t* bytes) {
  static_assert(std::is_integral_v<T>);
  uint64_t value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  return static_cast<T>(value);
}

template <typename T>
void WriteLittleEndian(uint8_t* bytes, T value) {
  static_assert(std::is_integral_v<T>);
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
}

template <typename T>
void AppendLittleEndian(std::vector<uint8_t>& out, T value) {
  uint8_t bytes[sizeof(T)];
  WriteLittleEndian(bytes, value);
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

}  // namespace setup
