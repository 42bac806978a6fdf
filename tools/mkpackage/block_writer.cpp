#include "block_writer.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <LzmaEnc.h>

#include "base/little_endian.h"
#include "compress/block_reader.h"
#include "compress/crc32.h"
#include "match_finder_thread.h"

namespace setup::builder {
namespace {

// Cuts the block body into CRC-prefixed chunks as bytes arrive.
class ChunkSink {
 public:
  explicit ChunkSink(Stream& out) : out_(out) {}

  // Copies into the buffer and flushes the moment it is full, so there is room left whenever a
  // call begins. Chunk boundaries therefore depend on the total byte count alone, not on how
  // callers slice their data.
  bool Put(const uint8_t* data, size_t size) {
    while (size > 0 && ok_) {
      const size_t n = std::min(size, kChunk - fill_);
      std::memcpy(buffer_ + fill_, data, n);
      fill_ += n;
      data += n;
      size -= n;
      if (fill_ == kChunk) Flush();
    }
    return ok_;
  }

  // Writes the last, usually shorter chunk; an empty body gets no chunk at all. BodySize is
  // complete only after this call.
  bool Finish() {
    if (fill_ > 0) Flush();
    return ok_;
  }

  // Counts the CRC prefixes too: 10 bytes of data make a body of 14.
  uint64_t BodySize() const { return bodySize_; }

 private:
  static constexpr size_t kChunk = TCompressedBlockReader::kChunkSize;

  void Flush() {
    uint8_t crc[4];
    WriteLittleEndian<uint32_t>(crc, Crc32(buffer_, fill_));
    // The CRC goes out ahead of its bytes. Because ok_ is tested first, nothing reaches the output
    // after a failed write.
    ok_ = ok_ && out_.WriteAll(crc, sizeof crc) && out_.WriteAll(buffer_, fill_);
    bodySize_ += sizeof crc + fill_;
    fill_ = 0;
  }

  Stream& out_;
  uint8_t buffer_[kChunk];
  size_t fill_ = 0;
  uint64_t bodySize_ = 0;
  bool ok_ = true;
};

constexpr uint64_t kSmallestDictionary = 1u << 12;  // the smallest the stream header can declare

// Does not throw, because the caller is C code that expects a null pointer when memory runs out.
void* LzmaAlloc(void*, size_t size) { return size ? ::operator new(size, std::nothrow) : nullptr; }
void LzmaFree(void*, void* address) { ::operator delete(address); }
ISzAlloc g_lzmaAlloc = {LzmaAlloc, LzmaFree};

struct InAdapter {
  // Must stay the first member: the encoder hands the callback a pointer to this table, and the
  // callback casts it back to the whole adapter. The same holds for OutAdapter.
  ISeqInStream vtable;
  const BlockSource* source;
};
// A size of 0 together with SZ_OK is how the encoder learns that the input has ended.
SRes ReadFromSource(void* p, void* buf, size_t* size) {
  auto* self = static_cast<InAdapter*>(p);
  *size = (*self->source)(static_cast<uint8_t*>(buf), *size);
  return SZ_OK;
}

struct OutAdapter {
  ISeqOutStream vtable;
  ChunkSink* sink;
};
size_t WriteToSink(void* p, const void* buf, size_t size) {
  auto* self = static_cast<OutAdapter*>(p);
  // Any count other than the requested size makes the encoder stop with a write error, so 0
  // carries the sink's failure out through LzmaEnc_Encode.
  return self->sink->Put(static_cast<const uint8_t*>(buf), size) ? size : 0;
}

bool Encode(ChunkSink& sink, const BlockSource& source, const BlockCompression& compression) {
  CLzmaEncHandle encoder = LzmaEnc_Create(&g_lzmaAlloc);
  if (!encoder) return false;
  CLzmaEncProps props;
  LzmaEncProps_Init(&props);
  props.level = compression.level;
  props.dictSize = compression.dictionarySize;
  // Set here rather than through the encoder's reduce size, which keeps at least 64 KiB.
  if (compression.inputSize > 0 && compression.inputSize < props.dictSize)
    props.dictSize = static_cast<uint32_t>(std::max<uint64_t>(compression.inputSize, kSmallestDictionary));
  props.writeEndMark = 0;
  Byte header[LZMA_PROPS_SIZE];
  SizeT headerSize = sizeof header;
  bool ok = LzmaEnc_SetProps(encoder, &props) == SZ_OK &&
            LzmaEnc_WriteProperties(encoder, header, &headerSize) == SZ_OK && sink.Put(header, headerSize);
  if (ok) {
    InAdapter in{{ReadFromSource}, &source};
    OutAdapter out{{WriteToSink}, &sink};
    // Below level 5 the encoder skips most positions cheaply, which a finder running ahead
    // cannot know, so it would only add work.
    const bool ahead = compression.findMatchesAhead && compression.level >= 5;
    ok = (ahead ? EncodeWithMatchFinderThread(encoder, &out.vtable, &in.vtable, &g_lzmaAlloc, &g_lzmaAlloc)
                : LzmaEnc_Encode(encoder, &out.vtable, &in.vtable, nullptr, &g_lzmaAlloc, &g_lzmaAlloc)) == SZ_OK;
  }
  LzmaEnc_Destroy(encoder, &g_lzmaAlloc, &g_lzmaAlloc);
  return ok;
}

// The 64 KiB here is only the read size; the sink cuts its own chunks from it.
bool Store(ChunkSink& sink, const BlockSource& source) {
  std::vector<uint8_t> buffer(1 << 16);
  for (size_t n; (n = source(buffer.data(), buffer.size())) > 0;)
    if (!sink.Put(buffer.data(), n)) return false;
  return true;
}

}  // namespace

bool WriteBlock(Stream& out, const BlockSource& source, const BlockCompression& compression) {
  const uint64_t start = out.Position();
  // Zeros that hold the header's place until the body's size is known. If writing fails midway
  // they stay in the output.
  uint8_t header[TCompressedBlockReader::kHeaderSize] = {};
  if (!out.WriteAll(header, sizeof header)) return false;

  ChunkSink sink(out);
  const bool body = compression.compressed ? Encode(sink, source, compression) : Store(sink, source);
  // Finish has to run before BodySize is compared, as it may still add a chunk. The size limit is
  // tested after the body is written, because a compressed size is not known sooner.
  if (!body || !sink.Finish() || sink.BodySize() > UINT32_MAX) return false;

  WriteLittleEndian<uint32_t>(header + 4, static_cast<uint32_t>(sink.BodySize()));
  header[8] = compression.compressed ? 1 : 0;
  // Covers the four size bytes and the compression flag, bytes 4 to 8, so it must be computed
  // after both are filled in.
  WriteLittleEndian<uint32_t>(header, Crc32(header + 4, 5));
  // Remembered so that the output ends up behind the block, where the next one can follow.
  const uint64_t end = out.Position();
  return out.Seek(start) && out.WriteAll(header, sizeof header) && out.Seek(end);
}

bool WriteBlock(Stream& out, const void* data, size_t size, const BlockCompression& compression) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  size_t offset = 0;
  // Holds offset by reference, so each call continues where the last one stopped, and returns 0
  // once all bytes are given out. The test of n keeps memcpy away from a null pointer when the
  // block is empty.
  BlockSource source = [&](uint8_t* buffer, size_t count) {
    const size_t n = std::min(count, size - offset);
    if (n) std::memcpy(buffer, bytes + offset, n);
    offset += n;
    return n;
  };
  return WriteBlock(out, source, compression);
}

}  // namespace setup::builder
