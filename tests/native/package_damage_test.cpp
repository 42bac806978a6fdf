#include <gtest/gtest.h>

#include <filesystem>

#include "allocation_meter.h"
#include "package/package_reader.h"
#include "package_fixtures.h"

namespace setup::test {
namespace {

// What reading any package may use beyond its own size: the copy piece, the decoder's input
// buffer, growth slack of the in-memory streams.
constexpr size_t kFixedAllowance = 2u << 20;

void ExpectRejected(const Bytes& package, const std::string& name) {
  AllocationMeter meter;
  EXPECT_FALSE(ReadsCleanly(package)) << name;
  EXPECT_LE(meter.PeakBytes(), 4 * package.size() + kFixedAllowance) << name;
}

TEST(PackageDamage, GoodPackagesAndFixtureEditsReadCleanly) {
  for (const auto& good : GoodPackages()) EXPECT_TRUE(ReadsCleanly(BuildBytes(good.project))) << good.name;
  // The damage cases build on these edits; they must change only what they name.
  const Bytes solid = BuildBytes(GoodPackages().front().project);
  EXPECT_TRUE(ReadsCleanly(RepackSetupStream(solid, [](Bytes&) {})));
  SetupPackage read;
  ASSERT_TRUE(ReadsCleanly(ReplaceMainSectionString(solid, setting::SetupTitle, "Edited title"), &read));
  EXPECT_EQ(read.Tables.Settings.Text(setting::SetupTitle), "Edited title");
  EXPECT_EQ(read.Tables.FileEntries.size(), 3u * 4u);

  // No section type table at all: the main section is still read.
  Bytes noTypes = solid;
  noTypes.erase(noTypes.end() - kTrailerSize - TrailerOf(solid).SectionCount, noTypes.end() - kTrailerSize);
  SetupPackage bare;
  ASSERT_TRUE(
      ReadsCleanly(ResealIntegrityRecord(WithTrailer(noTypes, [](PackageTrailer& t) { t.SectionCount = 0; })), &bare));
  EXPECT_EQ(bare.Tables.FileEntries.size(), 3u * 4u);
}

// A mostly blank background picture compresses about as far as LZMA can; it is no damage.
TEST(PackageDamage, SectionAtTheCompressionCeilingIsAccepted) {
  builder::PackageProject project;
  project.setupStreamCompression.level = 9;
  project.setupStreamCompression.dictionarySize = 16u << 20;
  project.sections.push_back({section::BackgroundBitmap, Bytes(16u << 20, 0)});
  const Bytes package = BuildBytes(project);
  ASSERT_LT(package.size(), (16u << 20) / 4000);  // far beyond 1024:1
  EXPECT_TRUE(ReadsCleanly(package));
}

// With a record most damage is already seen by it; without one the reader's own checks must.
TEST(PackageDamage, EveryNamedCaseIsRejectedWithAndWithoutIntegrityRecord) {
  const Bytes good = BuildBytes(GoodPackages().front().project);
  const Bytes bare = WithoutIntegrityRecord(good);
  SetupPackage read;
  ASSERT_TRUE(ReadsCleanly(bare, &read));
  EXPECT_FALSE(read.Integrity.has_value());
  for (const auto& c : DamageCases()) {
    ExpectRejected(c.damage(good), c.name);
    ExpectRejected(c.damage(bare), c.name + " without record");
  }
}

TEST(PackageDamage, TruncationAtManyOffsetsIsRejected) {
  for (const auto& good : GoodPackages()) {
    const Bytes bytes = BuildBytes(good.project);
    // Every byte of the trailer and the tables, and a spread of points before them.
    const size_t tail = std::min<size_t>(bytes.size(), kTrailerSize + 64);
    for (size_t cut = 1; cut <= tail; ++cut)
      ExpectRejected(Bytes(bytes.begin(), bytes.end() - cut), good.name + " -" + std::to_string(cut));
    for (size_t size = 0; size < bytes.size() - tail; size += 1 + bytes.size() / 97)
      ExpectRejected(Bytes(bytes.begin(), bytes.begin() + size), good.name + " @" + std::to_string(size));
  }
}

// Every byte of the integrity record, the tables and the trailer is covered: one changed bit
// anywhere there is damage, whether it spoils the record, hides it or changes what it covers.
TEST(PackageDamage, AFlipInTheRecordTablesOrTrailerIsRejected) {
  for (const auto& good : GoodPackages()) {
    const Bytes bytes = BuildBytes(good.project);
    const PackageTrailer t = TrailerOf(bytes);
    const size_t payloadEnd = t.PayloadOffset + t.PayloadLength;
    const size_t tables = static_cast<size_t>(t.FileDataOffset + t.FileDataLength);
    std::vector<size_t> offsets;
    for (size_t at = t.PayloadOffset; at < payloadEnd; ++at) offsets.push_back(at);
    for (size_t at = tables; at < bytes.size(); ++at) offsets.push_back(at);
    ASSERT_GT(offsets.size(), kTrailerSize + kIntegrityFooterSize) << good.name;
    for (size_t at : offsets) {
      Bytes flipped = bytes;
      flipped[at] ^= static_cast<uint8_t>(1u << (at % 8));
      EXPECT_FALSE(ReadsCleanly(flipped)) << good.name << " @" << at;
    }
  }
}

// The committed corpus: every good-* file reads, every bad-* file is rejected without
// allocating beyond its size (how long a rejection takes is a figure of
// PackageDamageSpeed.DISABLED_RejectionTimes, not an assertion).
TEST(PackageDamage, CommittedCorpus) {
  size_t good = 0, bad = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TEST_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".pkg") continue;
    Bytes bytes;
    ASSERT_TRUE(ReadWholeFile(entry.path().string(), bytes)) << name;
    if (name.rfind("good-", 0) == 0) {
      EXPECT_TRUE(ReadsCleanly(bytes)) << name;
      ++good;
    } else if (name.rfind("bad-", 0) == 0) {
      ExpectRejected(bytes, name);
      ++bad;
    }
  }
  EXPECT_EQ(good, GoodPackages().size() + 1);  // and one without an integrity record
  EXPECT_EQ(bad, DamageCases().size());
}

}  // namespace
}  // namespace setup::test
