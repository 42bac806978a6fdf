#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numeric>
#include <random>

#include "block_writer.h"
#include "compress/block_reader.h"
#include "compress/crc32.h"

namespace setup {
namespace {

using builder::BlockCompression;
using builder::WriteBlock;

std::vector<uint8_t> SampleData(size_t size, unsigned seed = 1) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> data(size);
  // Mixed: runs that compress and noise that does not.
  for (size_t i = 0; i < size; ++i)
    data[i] = (i / 700) % 2 ? static_cast<uint8_t>(rng()) : static_cast<uint8_t>(i % 13);
  return data;
}

MemoryStream MakeBlock(const std::vector<uint8_t>& data, bool compressed) {
  MemoryStream out;
  BlockCompression compression;
  compression.compressed = compressed;
  EXPECT_TRUE(WriteBlock(out, data.data(), data.size(), compression));
  // Writing leaves the position behind the block; without the rewind a reader would start at the
  // end.
  out.Seek(0);
  return out;
}

// Takes the piece sizes in turn, over and over, and cuts the last one to what is left, because
// asking past the end would mark the block damaged. With {4095, 2} and 10000 bytes the reads are
// 4095, 2, 4095, 2 and 1806. `pieces` must not be empty.
std::vector<uint8_t> ReadInPieces(Stream& source, size_t total, const std::vector<size_t>& pieces, bool* damaged) {
  TCompressedBlockReader reader(source, TLZMADecompressor::Create);
  std::vector<uint8_t> result(total);
  size_t done = 0, k = 0;
  while (done < total) {
    const size_t n = std::min(pieces[k++ % pieces.size()], total - done);
    EXPECT_EQ(reader.Read(result.data() + done, n), n);
    done += n;
  }
  *damaged = reader.Damaged();
  return result;
}

TEST(BlockReader, StoredBlockOfTenThousandBytesHasThreeChunks) {
  const auto data = SampleData(10000);
  MemoryStream block = MakeBlock(data, false);
  // 10000 bytes split into 4096 + 4096 + 1808, and three chunk CRCs of 4 bytes make a body of
  // 10012 behind the 9-byte header.
  ASSERT_EQ(block.Size(), 9u + 10012u);
  uint32_t bodySize;
  std::memcpy(&bodySize, block.Data().data() + 4, 4);
  EXPECT_EQ(bodySize, 10012u);
  EXPECT_EQ(block.Data()[8], 0);
}

TEST(BlockReader, ReadsBackByteForByteInAnySplit) {
  const std::vector<std::vector<size_t>> splits = {{10000}, {1}, {3, 5}, {4095, 2}, {4096}, {4097, 1, 8191}, {777}};
  for (bool compressed : {false, true}) {
    const auto data = SampleData(10000, compressed ? 7 : 3);
    for (const auto& split : splits) {
      MemoryStream block = MakeBlock(data, compressed);
      bool damaged = true;
      EXPECT_EQ(ReadInPieces(block, data.size(), split, &damaged), data)
          << "compressed=" << compressed << " first piece " << split[0];
      EXPECT_FALSE(damaged);
    }
  }
}

TEST(BlockReader, PartlyReadBlockLeavesSourceRightBehindIt) {
  for (bool compressed : {false, true}) {
    const auto data = SampleData(20000);
    MemoryStream stream = MakeBlock(data, compressed);
    // Taken before the trailer is added, so the end of the block and the end of the stream are
    // different positions.
    const uint64_t blockEnd = stream.Size();
    const uint8_t trailer[] = {0xAB, 0xCD};
    stream.Seek(blockEnd);
    stream.Write(trailer, sizeof trailer);
    stream.Seek(0);
    {
      // The inner scope ends the reader before the position is checked; only 100 of the 20000
      // bytes have been read by then.
      TCompressedBlockReader reader(stream, TLZMADecompressor::Create);
      uint8_t some[100];
      ASSERT_TRUE(reader.ReadExact(some, sizeof some));
      EXPECT_EQ(0, std::memcmp(some, data.data(), sizeof some));
    }
    EXPECT_EQ(stream.Position(), blockEnd);
  }
}

TEST(BlockReader, EmptyBodyIsAcceptedAndDeliversNothing) {
  MemoryStream block = MakeBlock({}, false);
  EXPECT_EQ(block.Size(), 9u);
  TCompressedBlockReader reader(block, TLZMADecompressor::Create);
  EXPECT_TRUE(reader.HeaderAccepted());
  uint8_t byte;
  // A block without a body is accepted, but even one byte is more than it holds, so this read
  // delivers nothing and marks damage.
  EXPECT_EQ(reader.Read(&byte, 1), 0u);
  EXPECT_TRUE(reader.Damaged());
}

TEST(BlockReader, AskingPastTheEndDeliversOnlyWhatIsThereAndMarksDamage) {
  for (bool compressed : {false, true}) {
    const auto data = SampleData(5000);
    MemoryStream block = MakeBlock(data, compressed);
    TCompressedBlockReader reader(block, TLZMADecompressor::Create);
    std::vector<uint8_t> out(6000, 0xEE);
    const size_t got = reader.Read(out.data(), out.size());
    // Only an upper bound: the reader need not hand out all 5000 bytes when the request goes
    // beyond them, but what it does hand out must be right.
    EXPECT_LE(got, data.size());
    EXPECT_TRUE(reader.Damaged());
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + got, data.begin()));
    EXPECT_EQ(reader.Read(out.data(), 1), 0u) << "a damaged reader delivers nothing more";
  }
}

// One table of damage: every case ends damaged and never passes wrong bytes off as data.
TEST(BlockReader, DamageTable) {
  const auto data = SampleData(9000);
  // The first payload byte follows the 9-byte header and the first chunk's 4-byte CRC, at offset
  // 13.
  constexpr size_t kFirstPayload = 9 + 4;
  struct Case {
    const char* name;
    bool compressed;
    bool resealFirstChunk;  // recompute the first chunk's CRC so the damage reaches the decoder
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  // Without a reseal the CRC check meets the damage first. The two resealed cases reach the
  // decoder: LZMA property bytes end at 224, so 225 is the first invalid one, and payload byte 4
  // is the top byte of the little-endian dictionary size, where 3 means at least 48 MiB.
  const Case cases[] = {
      {"header crc flipped", false, false, [](auto& b) { b[0] ^= 1; }},
      {"body size flipped", true, false, [](auto& b) { b[5] ^= 0x40; }},
      {"body size huge", false, false, [](auto& b) { b[4] = b[5] = b[6] = b[7] = 0xFF; }},
      {"chunk crc flipped", false, false, [](auto& b) { b[9] ^= 0x80; }},
      {"second chunk payload flipped", false, false, [](auto& b) { b[kFirstPayload + 4096 + 4 + 10] ^= 1; }},
      {"lzma payload flipped", true, false, [](auto& b) { b[kFirstPayload + 20] ^= 0x55; }},
      {"truncated in the header", false, false, [](auto& b) { b.resize(6); }},
      {"truncated in a chunk", true, false, [](auto& b) { b.resize(b.size() / 2); }},
      {"properties byte 225", true, true, [](auto& b) { b[kFirstPayload] = 225; }},
      {"dictionary above 32 MiB", true, true, [](auto& b) { b[kFirstPayload + 4] = 0x03; }},
  };
  for (const auto& c : cases) {
    MemoryStream block = MakeBlock(data, c.compressed);
    auto bytes = block.TakeData();
    c.damage(bytes);
    if (c.resealFirstChunk) {
      // The CRC covers the payload alone and is stored right behind the header, at byte 9; a block
      // shorter than one full chunk is summed up to its end.
      const uint32_t crc = Crc32(bytes.data() + kFirstPayload, std::min<size_t>(4096, bytes.size() - kFirstPayload));
      std::memcpy(bytes.data() + 9, &crc, 4);
    }
    MemoryStream source(bytes);
    TCompressedBlockReader reader(source, TLZMADecompressor::Create);
    std::vector<uint8_t> out(data.size());
    const size_t got = reader.Read(out.data(), out.size());
    EXPECT_TRUE(reader.Damaged()) << c.name;
    // Fewer bytes than asked for is how a caller notices damage, and the bytes before that point
    // must still be the original ones.
    EXPECT_LT(got, data.size()) << c.name;
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + got, data.begin())) << c.name;
  }
}

// One decoder lent to block after block, as the per-file layout does: each block decodes on
// its own, whatever the one before left behind (damage halfway, a stored body, a larger
// dictionary), and the decoder's allocation stays the one made for the largest so far.
TEST(BlockReader, OneLentDecoderServesARunOfBlocks) {
  struct Block {
    size_t size;
    bool compressed;
    uint32_t dictionarySize;
    bool damaged;  // an LZMA payload byte flipped behind a resealed chunk CRC
  };
  const Block blocks[] = {{5000, true, 1u << 16, false},
                          {70000, true, 1u << 20, true},
                          {3000, false, 0, false},
                          {20000, true, 1u << 16, false},
                          {9000, true, 1u << 20, false}};
  MemoryStream source;
  unsigned seed = 1;
  for (const Block& b : blocks) {
    const auto data = SampleData(b.size, seed++);
    BlockCompression compression;
    compression.compressed = b.compressed;
    if (b.compressed) compression.dictionarySize = b.dictionarySize;
    MemoryStream one;
    ASSERT_TRUE(WriteBlock(one, data.data(), data.size(), compression));
    auto bytes = one.TakeData();
    if (b.damaged) {
      constexpr size_t kFirstPayload = 9 + 4;
      bytes[kFirstPayload + 300] ^= 0x55;
      const uint32_t crc = Crc32(bytes.data() + kFirstPayload, 4096);
      std::memcpy(bytes.data() + 9, &crc, 4);
    }
    source.WriteAll(bytes.data(), bytes.size());
  }
  source.Seek(0);

  TLZMADecompressor decoder({});
  seed = 1;
  uint32_t largest = 0;
  for (const Block& b : blocks) {
    const auto data = SampleData(b.size, seed++);
    std::vector<uint8_t> out(b.size);
    {
      TCompressedBlockReader reader(source, decoder);
      const size_t got = reader.Read(out.data(), out.size());
      EXPECT_EQ(reader.Damaged(), b.damaged) << b.size;
      EXPECT_EQ(got == b.size && out == data, !b.damaged) << b.size;
    }
    if (b.compressed) largest = std::max(largest, TLZMADecompressor::NeededMemory(0x5D, b.dictionarySize));
    EXPECT_EQ(decoder.MemorySize(), largest) << b.size;
  }
  EXPECT_EQ(source.Position(), source.Size());
}

// The end of a block's data is found exactly, stored or compressed, for data that compresses
// to almost nothing (where the decoder could go on producing bytes from its state alone), for
// noise, at sizes around the chunk and input-buffer sizes and for many level and dictionary
// choices: a reader that has taken every byte is at the end, one that left a byte is not.
TEST(BlockReader, AtEndExactlyWhenEveryByteWasRead) {
  std::mt19937 rng(7);
  std::vector<std::vector<uint8_t>> samples = {std::vector<uint8_t>(1, 'x'), std::vector<uint8_t>(100000, 0),
                                               SampleData(4096), SampleData(65536 + 3, 2), SampleData(300000, 3)};
  for (int i = 0; i < 60; ++i) {
    std::vector<uint8_t> data(1 + rng() % 20000);
    const unsigned kind = rng() % 3;
    for (size_t k = 0; k < data.size(); ++k)
      data[k] = kind == 0 ? static_cast<uint8_t>(rng()) : kind == 1 ? static_cast<uint8_t>(k / 1000) : 'a' + k % 3;
    samples.push_back(std::move(data));
  }
  for (size_t s = 0; s < samples.size(); ++s) {
    const auto& data = samples[s];
    for (const bool compressed : {false, true}) {
      SCOPED_TRACE(std::to_string(s) + (compressed ? " compressed" : " stored") + ", " + std::to_string(data.size()));
      BlockCompression compression;
      compression.compressed = compressed;
      compression.level = static_cast<int>(s % 10);
      compression.dictionarySize = s % 2 ? 1u << 16 : 1u << 22;
      MemoryStream block;
      ASSERT_TRUE(WriteBlock(block, data.data(), data.size(), compression));
      for (const size_t left : {size_t{0}, size_t{1}}) {
        block.Seek(0);
        TCompressedBlockReader reader(block, TLZMADecompressor::Create);
        std::vector<uint8_t> read(data.size() - left);
        ASSERT_TRUE(reader.ReadExact(read.data(), read.size()));
        EXPECT_EQ(reader.AtEnd(), left == 0) << left << " left";
      }
    }
  }
}

}  // namespace
}  // namespace setup
