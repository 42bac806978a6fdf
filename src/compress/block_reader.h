#pragma once
// Reads one CRC-framed block: a 9-byte header (CRC, body size, compressed flag) followed by
// chunks of at most 4096 bytes, each behind its own CRC. Damage of any kind (refused header,
// chunk CRC mismatch, short source, decoder error, fewer bytes than asked) marks the reader
// damaged; it then delivers nothing more, and callers never act on undelivered bytes.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/stream.h"
#include "compress/decompressor.h"

namespace setup {

class TCompressedBlockReader {
 public:
  static constexpr size_t kHeaderSize = 9;
  static constexpr size_t kChunkSize = 4096;
  static constexpr size_t kChunkCrcSize = 4;

  // `source` must outlive the reader and stand at the block's first byte.
  TCompressedBlockReader(Stream& source, DecompressorClass decompressorClass);
  // Decodes a compressed body with `decoder`, which must outlive the reader: one decoder (and
  // its memory) serves a run of blocks.
  TCompressedBlockReader(Stream& source, TCustomDecompressor& decoder);
  // Leaves the source right behind the block, however much of it was read.
  ~TCompressedBlockReader();
  TCompressedBlockReader(const TCompressedBlockReader&) = delete;
  TCompressedBlockReader& operator=(const TCompressedBlockReader&) = delete;

  // Returns how many bytes were delivered; fewer than `count` marks the reader damaged.
  size_t Read(void* buffer, size_t count);
  bool ReadExact(void* buffer, size_t count) { return Read(buffer, count) == count; }
  // The raw chunk payloads, as the decompressor's input operation.
  size_t ReadChunks(uint8_t* buffer, size_t count);

  // True when the reads so far took the block's last byte of data: nothing follows them.
  bool AtEnd();

  bool HeaderAccepted() const { return headerAccepted_; }
  bool Damaged() const { return damaged_; }
  TCustomDecompressor* Decoder() { return decoder_; }

 private:
  // True when the header was accepted; `compressed` is then its flag.
  bool ReadHeader(bool& compressed);
  bool ReadNextChunk();
  TCustomDecompressor::InputOperation ChunkInput() {
    return [this](uint8_t* buffer, size_t count) { return ReadChunks(buffer, count); };
  }

  std::unique_ptr<TCustomDecompressor> ownDecoder_;
  TCustomDecompressor* decoder_ = nullptr;  // null for a stored body
  Stream& source_;
  uint32_t bytesLeft_ = 0;
  bool headerAccepted_ = false;
  bool damaged_ = false;
  uint32_t chunkPos_ = 0;
  uint32_t chunkAvail_ = 0;
  uint8_t chunkBuffer_[kChunkSize];
};

}  // namespace setup
