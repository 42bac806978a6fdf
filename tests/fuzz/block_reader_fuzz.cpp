// One CRC-framed block through the block reader and the LZMA decompressor. The first input
// byte picks the read sizes, so splits that cross chunks and restarts are exercised too.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "compress/block_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t step = 1 + data[0] * 37;
  setup::MemoryStream source(std::vector<uint8_t>(data + 1, data + size));
  {
    setup::TCompressedBlockReader reader(source, setup::TLZMADecompressor::Create);
    std::vector<uint8_t> buffer(step);
    // Bound the output so a highly compressible input cannot make one run slow.
    for (size_t total = 0; total < (4u << 20) && !reader.Damaged(); total += step) {
      reader.Read(buffer.data(), buffer.size());
      if (data[0] & 1 && reader.Decoder() && total % (step * 7) == 0) reader.Decoder()->RestartStream();
    }
  }
  // The reader must leave the source right behind the block, never past the data.
  if (source.Position() > source.Size()) __builtin_trap();
  return 0;
}
