/*
 * Copies through one buffer, sized to the smaller of the count and kCopyPieceSize, until done or a
 * stream falls short.
 */
#include "base/stream_copy.h"

#include <algorithm>
#include <vector>

namespace setup {

uint64_t CopyStreamPart(Stream& target, Stream& source, uint64_t count, const MessagePump& pump) {
  if (count == 0) return 0;
  std::vector<uint8_t> buffer(static_cast<size_t>(std::min<uint64_t>(count, kCopyPieceSize)));
  uint64_t copied = 0;
  while (copied < count) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(count - copied, buffer.size()));
    const size_t got = source.Read(buffer.data(), want);
    if (got == 0) break;
    const size_t written = target.Write(buffer.data(), got);
    copied += written;
    if (pump) pump();
    // A short write still counts: with 100 bytes read and 60 written, copied grows by 60 and the
    // loop ends.
    if (written < got) break;
  }
  return copied;
}

}  // namespace setup
