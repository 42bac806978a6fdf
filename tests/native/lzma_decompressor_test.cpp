/*
 * Checks the LZMA decoder mostly by round trip: the builder's block writer compresses known data,
 * EncodeRaw takes the bare stream out of the block, and the decoder pulls that stream through an
 * input callback. The tests cover reads in pieces, restarts that reuse or replace the working
 * memory, and the size of the input requests. One stream comes from the xz tool, so that a mistake
 * shared by the project's encoder and decoder would show.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "block_writer.h"
#include "compress/block_reader.h"
#include "test_folder.h"

namespace setup {
namespace {

// Input operation over a byte vector, as the block reader would supply.
struct VectorInput {
  std::vector<uint8_t> bytes;
  size_t pos = 0;
  size_t calls = 0;
  // Hands out at most what is left and then returns 0, which is how the decoder learns that the
  // input has ended.
  size_t operator()(uint8_t* buffer, size_t count) {
    ++calls;
    const size_t n = std::min(count, bytes.size() - pos);
    std::memcpy(buffer, bytes.data() + pos, n);
    pos += n;
    return n;
  }
};

std::vector<uint8_t> Text(size_t size) {
  // The number depends on the length so far, so lines differ but every run gives the same bytes.
  // The last line may overshoot, and the resize cuts it.
  std::string s;
  while (s.size() < size) s += "the quick brown fox jumps over the lazy dog " + std::to_string(s.size() % 97) + "\n";
  s.resize(size);
  return {s.begin(), s.end()};
}

// The LZMA stream inside a compressed block: the concatenated chunk payloads.
std::vector<uint8_t> EncodeRaw(const std::vector<uint8_t>& data, uint32_t dictionarySize = 1u << 20) {
  MemoryStream block;
  builder::BlockCompression compression;
  compression.dictionarySize = dictionarySize;
  EXPECT_TRUE(builder::WriteBlock(block, data.data(), data.size(), compression));
  // Writing left the position at the end of the block, and the reader has to start at its
  // beginning.
  block.Seek(0);
  TCompressedBlockReader reader(block, TLZMADecompressor::Create);
  // The payloads are part of the block, so its size is room enough. The next line cuts the buffer
  // to the bytes actually read.
  std::vector<uint8_t> raw(block.Size());
  raw.resize(reader.ReadChunks(raw.data(), raw.size()));
  return raw;
}

TEST(LzmaDecompressor, AllocationForProperties5DWithOneMiB) {
  // The dictionary's 1048576 bytes plus 15980 for the decoder's tables. The property byte 0x5D
  // means lc=3, lp=0, pb=2. A result of 0 means refusal: 225 is one past the largest property byte
  // of the format, and the last dictionary is one byte over 32 MiB.
  EXPECT_EQ(TLZMADecompressor::NeededMemory(0x5D, 1u << 20), 1064556u);
  EXPECT_EQ(TLZMADecompressor::NeededMemory(225, 1u << 20), 0u);
  EXPECT_EQ(TLZMADecompressor::NeededMemory(0x5D, (32u << 20) + 1), 0u);
}

TEST(LzmaDecompressor, ThreeThenFiveEqualsEight) {
  const auto data = Text(5000);
  const auto raw = EncodeRaw(data);
  uint8_t eight[8], split[8];
  TLZMADecompressor whole(VectorInput{raw});
  ASSERT_EQ(whole.ReadDecompressed(eight, 8), 8u);
  TLZMADecompressor pieces(VectorInput{raw});
  ASSERT_EQ(pieces.ReadDecompressed(split, 3), 3u);
  ASSERT_EQ(pieces.ReadDecompressed(split + 3, 5), 5u);
  EXPECT_EQ(0, std::memcmp(eight, split, 8));
  // Comparing with the source as well rules out two decoders that agree on the same wrong bytes.
  EXPECT_EQ(0, std::memcmp(eight, data.data(), 8));
  EXPECT_EQ(whole.MemorySize(), 1064556u);
}

TEST(LzmaDecompressor, RestartKeepsAnAllocationLargeEnoughAndReplacesOneTooSmall) {
  const auto a = Text(3000), b = Text(4000);
  auto input = std::make_shared<VectorInput>();
  // The third stream asks for a 2 MiB dictionary, twice that of the others, which forces a new
  // allocation.
  auto rawA = EncodeRaw(a), rawB = EncodeRaw(b), rawC = EncodeRaw(a, 2u << 20);
  input->bytes = rawA;
  input->bytes.insert(input->bytes.end(), rawB.begin(), rawB.end());
  input->bytes.insert(input->bytes.end(), rawC.begin(), rawC.end());
  // One input call per stream keeps the streams apart: each read returns one stream's bytes.
  size_t streamEnds[] = {rawA.size(), rawA.size() + rawB.size(), input->bytes.size()};
  size_t stream = 0;
  TLZMADecompressor decoder([&](uint8_t* buffer, size_t count) {
    // The decoder asks for more than one of these short streams holds, so without this limit the
    // first read would swallow the start of the next stream.
    const size_t n = std::min(count, streamEnds[stream] - input->pos);
    std::memcpy(buffer, input->bytes.data() + input->pos, n);
    input->pos += n;
    return n;
  });
  std::vector<uint8_t> out(a.size());
  ASSERT_EQ(decoder.ReadDecompressed(out.data(), a.size()), a.size());
  EXPECT_EQ(out, a);
  const void* first = decoder.Memory();
  const uint32_t firstSize = decoder.MemorySize();

  // The callback reads `stream` by reference, so it has to move on before the restarted decoder
  // asks for input.
  stream = 1;
  decoder.RestartStream();
  out.resize(b.size());
  ASSERT_EQ(decoder.ReadDecompressed(out.data(), b.size()), b.size());
  EXPECT_EQ(out, b);
  EXPECT_EQ(decoder.Memory(), first);
  EXPECT_EQ(decoder.MemorySize(), firstSize);

  stream = 2;
  decoder.RestartStream();
  out.resize(a.size());
  ASSERT_EQ(decoder.ReadDecompressed(out.data(), a.size()), a.size());
  EXPECT_EQ(out, a);
  // The growth is exactly the difference between the two dictionaries. The tables keep their size
  // because the properties are the same.
  EXPECT_EQ(decoder.MemorySize(), firstSize + (1u << 20));
  const void* larger = decoder.Memory();

  // A smaller dictionary again: the larger allocation serves it.
  input->bytes.insert(input->bytes.end(), rawB.begin(), rawB.end());
  // The first callback knows only three ends, so the fourth stream needs a longer array and a
  // callback of its own. It also shows that a restart can change the input source.
  const size_t ends[] = {streamEnds[0], streamEnds[1], streamEnds[2], input->bytes.size()};
  stream = 3;
  decoder.RestartStream([&](uint8_t* buffer, size_t count) {
    const size_t n = std::min(count, ends[stream] - input->pos);
    std::memcpy(buffer, input->bytes.data() + input->pos, n);
    input->pos += n;
    return n;
  });
  out.resize(b.size());
  ASSERT_EQ(decoder.ReadDecompressed(out.data(), b.size()), b.size());
  EXPECT_EQ(out, b);
  EXPECT_EQ(decoder.Memory(), larger);
  EXPECT_EQ(decoder.MemorySize(), firstSize + (1u << 20));
}

TEST(LzmaDecompressor, InputIsTakenIn64KiBSteps) {
  std::mt19937 rng(5);
  // Random bytes hardly compress, so the stream is far longer than one 64 KiB step. The fixed seed
  // keeps the data the same in every run.
  std::vector<uint8_t> noise(300000);
  for (auto& byte : noise) byte = static_cast<uint8_t>(rng());
  VectorInput input{EncodeRaw(noise)};
  std::vector<size_t> asked;
  TLZMADecompressor decoder([&](uint8_t* buffer, size_t count) {
    asked.push_back(count);
    return input(buffer, count);
  });
  std::vector<uint8_t> out(noise.size());
  ASSERT_EQ(decoder.ReadDecompressed(out.data(), out.size()), out.size());
  EXPECT_EQ(out, noise);
  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked[0], 5u);  // the properties
  // Even the last request asks for a full buffer, although less is left. A short answer is the
  // callback's business.
  for (size_t i = 1; i < asked.size(); ++i) EXPECT_EQ(asked[i], TLZMADecompressor::kInputBufferSize);
}

// A stream our own encoder did not make: xz's raw LZMA1 encoder, with the 5-byte header in front.
TEST(LzmaDecompressor, DecodesAStreamMadeByXz) {
  const auto data = Text(200000);
  const std::filesystem::path dir = test::TestFolder("xz");
  const std::string in = (dir / "input.bin").string(), out = (dir / "output.lzma").string();
  ASSERT_TRUE(WriteWholeFile(in, data.data(), data.size()));
  const std::string command = "xz --format=raw --lzma1=lc=3,lp=0,pb=2,dict=1MiB -c " + in + " > " + out;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<uint8_t> raw;
  ASSERT_TRUE(ReadWholeFile(out, raw));
  std::filesystem::remove_all(dir);
  // The raw format carries no header, so it is added here: the property byte for lc=3, lp=0, pb=2,
  // then the dictionary size in little-endian order, 0x00100000 or 1 MiB. Both must agree with the
  // options given to xz above.
  const uint8_t header[5] = {0x5D, 0x00, 0x00, 0x10, 0x00};
  raw.insert(raw.begin(), header, header + 5);

  TLZMADecompressor decoder(VectorInput{raw});
  std::vector<uint8_t> decoded(data.size());
  ASSERT_EQ(decoder.ReadDecompressed(decoded.data(), decoded.size()), decoded.size());
  EXPECT_EQ(decoded, data);
  EXPECT_FALSE(decoder.Damaged());
}

}  // namespace
}  // namespace setup
