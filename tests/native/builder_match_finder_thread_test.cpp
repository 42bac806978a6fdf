#include <gtest/gtest.h>

#include <random>
#include <string>

#include "block_writer.h"

namespace setup {
namespace {

using builder::BlockCompression;
using builder::WriteBlock;

// Text with long repeats (matches as long as the format allows), short repeats, and noise.
std::vector<uint8_t> MixedData(size_t size) {
  std::mt19937 rng(7);
  const std::string words[] = {"setup ", "folder ", "the value of ", "install ", "\r\n", "product version "};
  std::vector<uint8_t> data;
  data.reserve(size);
  while (data.size() < size) {
    switch (rng() % 4) {
      case 0:
        for (int i = 0; i < 40; ++i)
          for (char c : words[rng() % std::size(words)]) data.push_back(static_cast<uint8_t>(c));
        break;
      case 1:
        for (int i = 0; i < 900; ++i) data.push_back(static_cast<uint8_t>(rng()));
        break;
      default:
        if (data.size() > 5000) {  // an earlier stretch again, from up to 5000 bytes back
          const size_t from = data.size() - 1 - rng() % 5000, length = 10 + rng() % 600;
          for (size_t i = 0; i < length; ++i) data.push_back(data[from + i]);
        }
    }
  }
  data.resize(size);
  return data;
}

std::vector<uint8_t> Block(const std::vector<uint8_t>& data, BlockCompression compression, bool ahead) {
  compression.findMatchesAhead = ahead;
  MemoryStream out;
  EXPECT_TRUE(WriteBlock(out, data.data(), data.size(), compression));
  return out.TakeData();
}

// The match finder ahead of the encoder changes when the work is done, never the bytes: the
// end of the input, a window that moves many times over a small dictionary, many hand-overs
// between the threads, and the highest level.
TEST(MatchFinderThread, GivesTheEncoderTheSameStream) {
  struct Case {
    size_t size;
    int level;
    uint32_t dictionarySize;
  };
  const Case cases[] = {{0, 5, 1u << 20},      {1, 5, 1u << 20},        {5, 5, 1u << 20},
                        {300000, 5, 1u << 20}, {3u << 20, 5, 1u << 16}, {3u << 20, 9, 1u << 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " bytes, level " + std::to_string(c.level));
    const auto data = MixedData(c.size);
    BlockCompression compression;
    compression.level = c.level;
    compression.dictionarySize = c.dictionarySize;
    EXPECT_EQ(Block(data, compression, true), Block(data, compression, false));
  }
}

// An output that refuses bytes ends the encoder early; the finder, by then far ahead and
// waiting for room, is stopped rather than left blocking the build.
TEST(MatchFinderThread, StopsWhenTheOutputRefusesBytes) {
  class RefusingStream final : public Stream {
   public:
    size_t Read(void*, size_t) override { return 0; }
    size_t Write(const void*, size_t count) override {
      const size_t n = written_ + count > 20000 ? 0 : count;
      written_ += n;
      return n;
    }
    bool Seek(uint64_t position) override {
      written_ = position;
      return true;
    }
    uint64_t Position() const override { return written_; }
    uint64_t Size() const override { return written_; }

   private:
    uint64_t written_ = 0;
  };
  const auto data = MixedData(3u << 20);
  BlockCompression compression;
  compression.findMatchesAhead = true;
  RefusingStream out;
  EXPECT_FALSE(WriteBlock(out, data.data(), data.size(), compression));
}

}  // namespace
}  // namespace setup
