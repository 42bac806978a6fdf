#pragma once
// Writes one CRC-framed block, stored or LZMA-compressed, the exact mirror of
// TCompressedBlockReader. The data is pulled from a source so that large payloads stream
// through without being held in memory.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "base/stream.h"

namespace setup::builder {

struct BlockCompression {
  bool compressed = true;
  int level = 5;                       // 0..9 as the LZMA encoder understands it
  uint32_t dictionarySize = 1u << 20;  // at most 32 MiB, what the runtime accepts
  // The block's size when known (0: not known): the encoder then declares no larger a
  // dictionary than the data needs, so the runtime's decoder allocates no more.
  uint64_t inputSize = 0;
  // The match finder on a thread of its own, ahead of the encoder (levels 5 to 9, where it
  // finds matches at every position anyway): the same bytes in less time, for a block that
  // is compressed while other cores are idle.
  bool findMatchesAhead = false;
};

// Fills the buffer with up to `count` bytes of block data; 0 at the end. Failures are
// reported by the source through its own state (the caller checks it after WriteBlock).
using BlockSource = std::function<size_t(uint8_t* buffer, size_t count)>;

// Writes the block at the output's current position; false when the output refused bytes,
// the encoder failed or the body would not fit the 32-bit size field. The output must be
// seekable: the header is written last.
bool WriteBlock(Stream& out, const BlockSource& source, const BlockCompression& compression);
bool WriteBlock(Stream& out, const void* data, size_t size, const BlockCompression& compression);

}  // namespace setup::builder
