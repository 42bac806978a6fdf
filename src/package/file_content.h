#pragma once
// A file's decompressed content in the file data, in both layouts: a signed 32-bit count, then
// that many bytes.

#include <cstdint>
#include <optional>

#include "compress/block_reader.h"

namespace setup {

// The count in front of a file's content; none when it cannot be read, or is negative: no
// writer makes one, so the data is damaged rather than an empty file.
std::optional<uint32_t> ReadContentCount(TCompressedBlockReader& reader);

}  // namespace setup
