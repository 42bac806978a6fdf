/*
 * Checks the byte-order, path-splitting and letter-case helpers against literal inputs and
 * results. The cases sit at the edges: negative numbers, one buffer read at several widths, paths
 * lacking a folder or a name, doubled and absent trailing backslashes, and bytes just outside a to
 * z.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/ascii_case.h"
#include "base/little_endian.h"
#include "base/path_parts.h"

namespace setup {
namespace {

// The package stores negative lengths and offsets as two's complement: a high byte of 0xFF
// must read back as a negative number of the field's width, not as a large positive one.
TEST(LittleEndian, SignedFieldsKeepTheirSignAndEveryWidthRoundTrips) {
  const uint8_t minusTwo[] = {0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(ReadLittleEndian<int32_t>(minusTwo), -2);
  EXPECT_EQ(ReadLittleEndian<uint32_t>(minusTwo), 0xFFFFFFFEu);
  // Only the first two of the four bytes are read: FE FF gives 0xFFFE.
  EXPECT_EQ(ReadLittleEndian<uint16_t>(minusTwo), 0xFFFEu);

  std::vector<uint8_t> out;
  AppendLittleEndian<int64_t>(out, -0x0102030405060708LL);
  AppendLittleEndian<uint8_t>(out, 0xAB);
  ASSERT_EQ(out.size(), 9u);
  // The low byte of the negated number is 0x100 - 0x08 = 0xF8.
  EXPECT_EQ(out[0], 0xF8) << "least significant byte first";
  EXPECT_EQ(ReadLittleEndian<int64_t>(out.data()), -0x0102030405060708LL);
  // The single byte was appended without padding, right behind the eight bytes of the first
  // number.
  EXPECT_EQ(ReadLittleEndian<uint8_t>(out.data() + 8), 0xAB);
}

// The folder keeps its separator, so in each case folder and name joined give the path again.
TEST(PathParts, FolderEndsAtTheLastBackslashSlashOrColon) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  };
  const Case cases[] = {
      {"C:\\App\\readme.txt", "C:\\App\\", "readme.txt"},
      {"C:/App/readme.txt", "C:/App/", "readme.txt"},
      {"C:readme.txt", "C:", "readme.txt"},
      {"readme.txt", "", "readme.txt"},
      {"C:\\App\\", "C:\\App\\", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
    EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
  }
}

TEST(PathParts, TrailingBackslashIsRemovedOnceAndAddedOnce) {
  EXPECT_EQ(WithoutTrailingBackslash("C:\\App\\\\"), "C:\\App\\");
  EXPECT_EQ(WithoutTrailingBackslash("C:\\App/"), "C:\\App/") << "only a backslash counts";
  EXPECT_EQ(WithoutTrailingBackslash(""), "");
  EXPECT_EQ(WithTrailingBackslash("C:\\App"), "C:\\App\\");
  EXPECT_EQ(WithTrailingBackslash("C:\\App\\"), "C:\\App\\");
  // An empty path is no exception and becomes a lone backslash.
  EXPECT_EQ(WithTrailingBackslash(""), "\\");
}

TEST(AsciiCase, OnlyTheLettersAToZChange) {
  EXPECT_EQ(AsciiUpperCase("c:\\program files\\app-1.2_x"), "C:\\PROGRAM FILES\\APP-1.2_X");
  // The backtick (0x60) comes right before a and the brace (0x7B) right after z, so a range check
  // that is off by one at either end fails here.
  EXPECT_EQ(AsciiUpperCase("\xe4\xf6`{"), "\xe4\xf6`{") << "bytes beside and above the letters stay";
}

}  // namespace
}  // namespace setup
