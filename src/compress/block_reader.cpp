#include "compress/block_reader.h"

#include <algorithm>
#include <cstring>

#include "base/little_endian.h"
#include "compress/crc32.h"

namespace setup {
TCompressedBlockReader::TCompressedBlockReader(Stream& source, DecompressorClass decompressorClass) : source_(source) {
  bool compressed = false;
  if (ReadHeader(compressed) && compressed) {
    ownDecoder_ = decompressorClass(ChunkInput());
    decoder_ = ownDecoder_.get();
  }
}

TCompressedBlockReader::TCompressedBlockReader(Stream& source, TCustomDecompressor& decoder) : source_(source) {
  bool compressed = false;
  if (ReadHeader(compressed) && compressed) {
    decoder.RestartStream(ChunkInput());
    decoder_ = &decoder;
  }
}

bool TCompressedBlockReader::ReadHeader(bool& compressed) {
  uint8_t crcField[4];
  uint8_t header[5];
  // The CRC covers the five bytes after it: the 4-byte body size and the flag.
  if (!source_.ReadExact(crcField, sizeof crcField) || !source_.ReadExact(header, sizeof header) ||
      !CrcMatches(ReadLittleEndian<uint32_t>(crcField), Crc32(header, sizeof header))) {
    damaged_ = true;
    return false;
  }
  const uint32_t bodySize = ReadLittleEndian<uint32_t>(header);
  // A body reaching past the end of the source is refused here, so the destructor's seek stays
  // inside the source.
  if (source_.Position() + bodySize > source_.Size()) {
    damaged_ = true;
    return false;
  }
  compressed = header[4] != 0;
  bytesLeft_ = bodySize;
  headerAccepted_ = true;
  return true;
}

bool TCompressedBlockReader::AtEnd() {
  if (!headerAccepted_ || damaged_) return false;
  if (decoder_ && !decoder_->AtStreamEnd()) return false;
  return chunkAvail_ == 0 && bytesLeft_ == 0;
}

TCompressedBlockReader::~TCompressedBlockReader() {
  // A borrowed decoder keeps no way back into this reader.
  if (decoder_ && !ownDecoder_) decoder_->RestartStream({});
  ownDecoder_.reset();
  // bytesLeft_ excludes the chunk already buffered, since the source stands behind it.
  if (headerAccepted_) source_.Seek(source_.Position() + bytesLeft_);
}

bool TCompressedBlockReader::ReadNextChunk() {
  if (bytesLeft_ < kChunkCrcSize + 1) return false;  // 1..4 bytes cannot form a chunk
  uint8_t crcField[kChunkCrcSize];
  const bool crcRead = source_.ReadExact(crcField, sizeof crcField);
  bytesLeft_ -= kChunkCrcSize;
  // Only the last chunk is shorter: a body of 5000 bytes holds 4 + 4096, then 4 + 896.
  const uint32_t length = std::min<uint32_t>(bytesLeft_, kChunkSize);
  const size_t got = crcRead ? source_.Read(chunkBuffer_, length) : 0;
  bytesLeft_ -= length;
  if (!crcRead || got != length || !CrcMatches(ReadLittleEndian<uint32_t>(crcField), Crc32(chunkBuffer_, length))) {
    // The source already stands behind this chunk, where the destructor expects it.
    if (got < length) source_.Seek(source_.Position() + (length - got));
    damaged_ = true;
    return false;
  }
  chunkPos_ = 0;
  chunkAvail_ = length;
  return true;
}

size_t TCompressedBlockReader::ReadChunks(uint8_t* buffer, size_t count) {
  size_t copied = 0;
  while (count > 0 && !damaged_) {
    // A tail too short for a chunk ends the loop without setting damaged_; Read then sees the
    // shortfall and sets it.
    if (chunkAvail_ == 0 && (bytesLeft_ == 0 || !ReadNextChunk())) break;
    const size_t n = std::min<size_t>(count, chunkAvail_);
    std::memcpy(buffer, chunkBuffer_ + chunkPos_, n);
    chunkPos_ += n;
    chunkAvail_ -= n;
    buffer += n;
    count -= n;
    copied += n;
  }
  return copied;
}

size_t TCompressedBlockReader::Read(void* buffer, size_t count) {
  if (damaged_ || count == 0) return 0;
  auto* out = static_cast<uint8_t*>(buffer);
  const size_t delivered = decoder_ ? decoder_->ReadDecompressed(out, count) : ReadChunks(out, count);
  if (delivered < count) damaged_ = true;
  return delivered;
}

}  // namespace setup
