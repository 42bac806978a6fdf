// A solid stream of a package without an integrity record is checked before anything is
// written: a negative count, a stream that ends inside a file and one that goes on past the
// last file are damage; the builder's own streams pass, stored and compressed.

#include <gtest/gtest.h>

#include "base/little_endian.h"
#include "block_writer.h"
#include "package/package_data_check.h"
#include "package/package_reader.h"
#include "package_fixtures.h"

namespace setup::test {
namespace {

// The three files of the fixture project: 1000, 1700 and 2400 bytes.
const std::vector<size_t> kSizes = {1000, 1700, 2400};

// Counts and bytes as the stream holds them, each count given separately.
Bytes Content(const std::vector<int32_t>& counts, const std::vector<size_t>& sizes) {
  Bytes content;
  for (size_t i = 0; i < counts.size(); ++i) {
    AppendLittleEndian<int32_t>(content, counts[i]);
    content.insert(content.end(), i < sizes.size() ? sizes[i] : 0, static_cast<uint8_t>('a' + i));
  }
  return content;
}

// The package with its file data region replaced by one block of `content`.
Bytes WithSolidContent(const Bytes& package, const Bytes& content, bool compressed) {
  const PackageTrailer t = TrailerOf(package);
  MemoryStream block;
  builder::BlockCompression compression;
  compression.compressed = compressed;
  EXPECT_TRUE(builder::WriteBlock(block, content.data(), content.size(), compression));
  Bytes out(package.begin(), package.begin() + t.FileDataOffset);
  out.insert(out.end(), block.Data().begin(), block.Data().end());
  out.insert(out.end(), package.begin() + t.FileDataOffset + t.FileDataLength, package.end());
  return WithTrailer(std::move(out),
                     [&](PackageTrailer& nt) { nt.FileDataLength = static_cast<int64_t>(block.Size()); });
}

TEST(SolidStreamCheck, NegativeCountsAndStreamsThatDoNotEndWithTheLastFileAreDamage) {
  const Bytes bare = WithoutIntegrityRecord(BuildBytes(GoodPackages().front().project));
  struct Case {
    const char* name;
    Bytes content;
    bool damaged;
  };
  const Bytes asWritten = Content({1000, 1700, 2400}, kSizes);
  Bytes trailing = asWritten;
  trailing.push_back('z');
  const Case cases[] = {
      {"as written", asWritten, false},
      {"every count -1", Content({-1, -1, -1}, {0, 0, 0}), true},
      {"the last count -1", Content({1000, 1700, -1}, {1000, 1700, 0}), true},
      {"a count -1 with the bytes that follow read as the next file", Content({-1, 1700, 2400}, {1000, 1700, 2400}),
       true},
      {"one byte after the last file", trailing, true},
      {"a fourth file in the stream", Content({1000, 1700, 2400, 5}, {1000, 1700, 2400, 5}), true},
      {"counts smaller than the files", Content({10, 10, 10}, kSizes), true},
      {"a last count past the end", Content({1000, 1700, 2401}, kSizes), true},
      {"empty files, nothing after them", Content({0, 0, 0}, {0, 0, 0}), false},
  };
  for (const Case& c : cases)
    for (const bool compressed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (compressed ? ", compressed" : ", stored"));
      const Bytes package = WithSolidContent(bare, c.content, compressed);
      SetupPackage read;
      ASSERT_TRUE(ReadsCleanly(package, &read));
      ASSERT_FALSE(read.Integrity.has_value());
      MemoryStream file(package);
      if (c.damaged)
        EXPECT_THROW(CheckPackageData(read, file, false, {}), PackageDamaged);
      else
        EXPECT_NO_THROW(CheckPackageData(read, file, false, {}));
    }
}

}  // namespace
}  // namespace setup::test
