#pragma once
// Copying a part of one stream into another in bounded pieces, so neither a large package
// region nor a large file is ever held in memory whole.

#include <cstddef>
#include <cstdint>

#include "base/message_pump.h"
#include "base/stream.h"

namespace setup {

inline constexpr size_t kCopyPieceSize = 512 * 1024;

// Copies `count` bytes in pieces of at most 512 KiB, pumping messages after each piece;
// stops early when a read yields nothing or a write fails. Returns the bytes copied.
uint64_t CopyStreamPart(Stream& target, Stream& source, uint64_t count, const MessagePump& pump = {});

}  // namespace setup
