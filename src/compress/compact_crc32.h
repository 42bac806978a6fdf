#pragma once
// The standard CRC-32, byte by byte from a table made on first use: a few hundred bytes of
// code where zlib's faster crc32 brings 8 KB of tables. For the launcher, which checks one
// runtime image per start and travels in every setup file.

#include <cstddef>
#include <cstdint>

namespace setup {

uint32_t CompactCrc32(const uint8_t* data, size_t size);

}  // namespace setup
