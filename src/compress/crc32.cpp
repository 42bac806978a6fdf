/*
 * Computes CRC-32 through zlib, carrying the running value from piece to piece.
 */
#include "compress/crc32.h"

#include <zlib.h>

namespace setup {

uint32_t Crc32(const void* data, size_t size) { return Crc32(data, size, 0); }

uint32_t Crc32(const void* data, size_t size, uint32_t previous) {
  uLong crc = previous;
  const auto* bytes = static_cast<const Bytef*>(data);
  while (size > 0) {
    // zlib takes a uInt length, so larger sizes go in 1 GiB pieces.
    const uInt piece = size > 0x40000000u ? 0x40000000u : static_cast<uInt>(size);
    crc = crc32(crc, bytes, piece);
    bytes += piece;
    size -= piece;
  }
  return static_cast<uint32_t>(crc);
}

}  // namespace setup
