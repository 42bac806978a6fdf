// The runtime as the launcher carries it: branch-filtered, LZMA-compressed behind a header
// that names its size and CRC-32, and refused whole when any of that does not hold.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "base/little_endian.h"
#include "build_error.h"
#include "compress/compact_crc32.h"
#include "compress/crc32.h"
#include "compress/x86_branch_filter.h"
#include "package/runtime_payload.h"
#include "runtime_payload_writer.h"

namespace setup {
namespace {

using Bytes = std::vector<uint8_t>;

// Bytes dense in E8/E9 opcodes and in the 00/FF top bytes of near operands, so every decision
// of the filter is taken many times, overlapping operands included.
Bytes BranchHeavyBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  const uint8_t common[] = {0xE8, 0xE9, 0x00, 0xFF};
  Bytes bytes(size);
  for (uint8_t& b : bytes) b = random() % 2 ? common[random() % 4] : static_cast<uint8_t>(random());
  return bytes;
}

// Something like a program: "MZ", then code with many calls to a few functions.
Bytes ProgramLike(size_t size) {
  Bytes image = BranchHeavyBytes(size, 7);
  image[0] = 'M';
  image[1] = 'Z';
  return image;
}

TEST(X86BranchFilter, DecodingUndoesEncodingWhateverTheBytes) {
  for (size_t size : {0, 1, 4, 5, 6, 1000, 65537}) {
    const Bytes original = BranchHeavyBytes(size, static_cast<unsigned>(size));
    Bytes bytes = original;
    EncodeX86Branches(bytes.data(), bytes.size());
    if (size > 1000) {
      EXPECT_NE(bytes, original);
    }
    DecodeX86Branches(bytes.data(), bytes.size());
    EXPECT_EQ(bytes, original) << size;
  }
}

TEST(X86BranchFilter, CallsToOneTargetBecomeAlikeAndFarOperandsStayAsTheyAre) {
  // Two calls to offset 0x1000, from 0x10 and from 0x200; a call whose operand reaches 2 GiB.
  Bytes code(0x300, 0x90);
  const auto call = [&](size_t at, uint32_t operand) {
    code[at] = 0xE8;
    WriteLittleEndian<uint32_t>(code.data() + at + 1, operand);
  };
  call(0x10, 0x1000 - (0x10 + 5));
  call(0x200, 0x1000 - (0x200 + 5));
  call(0x100, 0x80000000u);
  EncodeX86Branches(code.data(), code.size());
  EXPECT_EQ(ReadLittleEndian<uint32_t>(code.data() + 0x11), 0x1000u);
  EXPECT_EQ(ReadLittleEndian<uint32_t>(code.data() + 0x201), 0x1000u);
  EXPECT_EQ(ReadLittleEndian<uint32_t>(code.data() + 0x101), 0x80000000u);
}

TEST(CompactCrc32, IsTheStandardCrc32) {
  for (size_t size : {0, 1, 3, 4096, 100001}) {
    const Bytes bytes = BranchHeavyBytes(size, 3);
    EXPECT_EQ(CompactCrc32(bytes.data(), bytes.size()), Crc32(bytes.data(), bytes.size())) << size;
  }
  EXPECT_EQ(CompactCrc32(reinterpret_cast<const uint8_t*>("123456789"), 9), 0xCBF43926u);
}

struct Decoded {
  bool headerAccepted = false;
  bool imageAccepted = false;
  Bytes image;
};

Decoded Decode(const Bytes& payload) {
  Decoded result;
  if (payload.size() < kRuntimePayloadHeaderSize) return result;
  uint8_t headerBytes[kRuntimePayloadHeaderSize];
  std::copy(payload.begin(), payload.begin() + kRuntimePayloadHeaderSize, headerBytes);
  RuntimePayloadHeader header;
  result.headerAccepted = DecodeRuntimePayloadHeader(headerBytes, payload.size(), header);
  if (!result.headerAccepted) return result;
  result.image.resize(header.ImageSize);
  result.imageAccepted = DecodeRuntimeImage(header, payload.data() + kRuntimePayloadHeaderSize, result.image.data());
  return result;
}

TEST(RuntimePayload, DecodesToTheImageTheBuilderCompressed) {
  for (size_t size : {2, 5000, 300000}) {
    const Bytes image = ProgramLike(size);
    const Bytes payload = builder::CompressedRuntimePayload(image);
    const Decoded decoded = Decode(payload);
    ASSERT_TRUE(decoded.headerAccepted) << size;
    EXPECT_TRUE(decoded.imageAccepted) << size;
    EXPECT_EQ(decoded.image, image);
    if (size > 5000) {
      EXPECT_LT(payload.size(), image.size()) << "compressed";
    }
  }
}

TEST(RuntimePayload, TheBuilderRefusesAnEmptyRuntime) {
  EXPECT_THROW(builder::CompressedRuntimePayload({}), builder::BuildError);
}

void MoveField(Bytes& payload, size_t offset, int64_t delta) {
  WriteLittleEndian<uint32_t>(payload.data() + offset,
                              static_cast<uint32_t>(ReadLittleEndian<uint32_t>(payload.data() + offset) + delta));
}

TEST(RuntimePayload, EveryDamageIsRefused) {
  const Bytes good = builder::CompressedRuntimePayload(ProgramLike(50000));
  struct Case {
    const char* name;
    bool headerAccepted;
    std::function<void(Bytes&)> spoil;
  };
  const Case cases[] = {
      {"magic", false, [](Bytes& p) { p[1] ^= 1; }},
      {"unknown filter", false, [](Bytes& p) { p[16] = 2; }},
      {"image size zero", false, [](Bytes& p) { WriteLittleEndian<uint32_t>(p.data() + 4, 0); }},
      {"image larger than any runtime", false,
       [](Bytes& p) { WriteLittleEndian<uint32_t>(p.data() + 4, kMaxRuntimeImageSize + 1); }},
      {"stream longer than the region", false, [](Bytes& p) { MoveField(p, 12, 1); }},
      {"region cut short", false, [](Bytes& p) { p.pop_back(); }},
      {"image one byte shorter", true, [](Bytes& p) { MoveField(p, 4, -1); }},
      {"image one byte longer", true, [](Bytes& p) { MoveField(p, 4, 1); }},
      {"image crc", true, [](Bytes& p) { MoveField(p, 8, 1); }},
      {"stream cut short", true,
       [](Bytes& p) {
         p.resize(p.size() - 10);
         MoveField(p, 12, -10);
       }},
      {"stream one byte shorter", true,
       [](Bytes& p) {
         p.pop_back();
         MoveField(p, 12, -1);
       }},
      {"properties unsupported", true, [](Bytes& p) { p[17] = 225; }},
      {"a byte of the stream", true, [](Bytes& p) { p[p.size() / 2] ^= 0x40; }},
      {"the last byte of the stream", true, [](Bytes& p) { p.back() ^= 0x01; }},
  };
  for (const Case& c : cases) {
    Bytes payload = good;
    c.spoil(payload);
    const Decoded decoded = Decode(payload);
    EXPECT_EQ(decoded.headerAccepted, c.headerAccepted) << c.name;
    EXPECT_FALSE(decoded.imageAccepted) << c.name;
  }
}

TEST(RuntimePayload, BytesBehindTheStreamAreNotItsOwn) {
  // In a setup file the integrity record follows the stream in the same region.
  Bytes payload = builder::CompressedRuntimePayload(ProgramLike(20000));
  payload.push_back(0xAA);
  EXPECT_TRUE(Decode(payload).imageAccepted);
}

}  // namespace
}  // namespace setup
