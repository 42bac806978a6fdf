/*
 * Decodes the length in front of a file's content, testing the sign first, so 0xFFFFFFFF is
 * refused rather than taken for 4294967295 bytes.
 */
#include "package/file_content.h"

#include "base/little_endian.h"

namespace setup {

std::optional<uint32_t> ReadContentCount(TCompressedBlockReader& reader) {
  uint8_t bytes[4];
  if (!reader.ReadExact(bytes, sizeof bytes)) return std::nullopt;
  const auto count = ReadLittleEndian<int32_t>(bytes);
  if (count < 0) return std::nullopt;
  return static_cast<uint32_t>(count);
}

}  // namespace setup
