// The bitmap-file checks the toolkit makes before GDI sees a picture from the package.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/little_endian.h"
#include "bitmap_fixtures.h"
#include "ui/bitmap_file.h"

namespace setup::ui {
namespace {

using Bytes = std::vector<uint8_t>;
using test::BitmapFile;

// BitsBytes is the padded row length times the row count. Five pixels of 24 bits take 15 bytes,
// padded to 16, and three rows make 48; nine pixels of 1 bit take 2 bytes, padded to 4. A negative
// height marks top-down rows and is reported as its absolute value.
TEST(BitmapFile, GoodFilesGiveTheirLayout) {
  struct Case {
    const char* name;
    Bytes bytes;
    int32_t height;
    uint32_t tableColors;
    size_t bitsBytes;
  };
  Bytes fewColors = BitmapFile(3, 2, 8);
  // Offset 32 of the info header, which follows the 14-byte file header, holds the colour count.
  WriteLittleEndian(fewColors.data() + 14 + 32, uint32_t{16});  // the table is read as 16 entries
  const Case cases[] = {
      {"24 bits, rows padded to 4 bytes", BitmapFile(5, 3, 24), 3, 0, 16 * 3},
      {"top-down rows", BitmapFile(4, -2, 32), 2, 0, 16 * 2},
      {"1 bit with its two colours", BitmapFile(9, 1, 1), 1, 2, 4},
      {"8 bits, colour count in the header", fewColors, 2, 16, 4 * 2},
  };
  for (const Case& c : cases) {
    const auto layout = ParseBitmapFile(c.bytes);
    ASSERT_TRUE(layout) << c.name;
    EXPECT_EQ(layout->Height, c.height) << c.name;
    EXPECT_EQ(layout->TableColors, c.tableColors) << c.name;
    EXPECT_EQ(layout->BitsBytes, c.bitsBytes) << c.name;
    EXPECT_LE(layout->BitsOffset + layout->BitsBytes, c.bytes.size()) << c.name;
    EXPECT_LE(kBitmapFileHeaderSize + layout->InfoBytes, c.bytes.size()) << c.name;
  }
}

// Each field edit changes one header value of a valid file, so a refusal points to that value's
// check. An offset of 0xFFFFFFF0 plus the 36 pixel bytes would wrap to 20 in 32 bits and look
// valid, and a height of 0x80000000 has no positive 32-bit counterpart.
TEST(BitmapFile, DamagedFilesAreRefused) {
  const Bytes good = BitmapFile(4, 3, 24);
  auto edited = [&](const std::function<void(Bytes&)>& edit) {
    Bytes b = good;
    edit(b);
    return b;
  };
  auto field32 = [&](size_t at, uint32_t value) {
    return edited([=](Bytes& b) { WriteLittleEndian(b.data() + at, value); });
  };
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"shorter than the headers", Bytes(good.begin(), good.begin() + 53)},
      {"not BM", edited([](Bytes& b) { b[0] = 'X'; })},
      {"pixel rows cut short", Bytes(good.begin(), good.end() - 1)},
      {"pixel offset past the end", field32(10, 0xFFFFFFF0)},
      {"info header larger than the file", field32(14, 0x7FFFFFFF)},
      {"info header smaller than its fields", field32(14, 12)},
      {"width huge", field32(18, 0x7F000004)},
      {"width negative", field32(18, 0xFFFFFFFC)},
      {"height zero", field32(22, 0)},
      {"height most negative", field32(22, 0x80000000)},
      {"bits per pixel 7", edited([](Bytes& b) { b[28] = 7; })},
      {"run-length compressed", field32(30, 1)},
      {"colour table past the end",
       [] {
         Bytes b = BitmapFile(2, 1, 8);
         b.resize(14 + 40 + 100);
         // Pointing the pixels at 54, right after the headers, keeps the row inside the 154 bytes,
         // so only the 256-entry table, 1024 bytes long, runs past the end.
         WriteLittleEndian(b.data() + 10, uint32_t{54});
         return b;
       }()},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseBitmapFile(c.bytes)) << c.name;
}

}  // namespace
}  // namespace setup::ui
