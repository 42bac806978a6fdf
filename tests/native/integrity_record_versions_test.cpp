// The integrity record's versions meet every reader: the builder's records (version 2, which
// also covers the setup stream) are read by runtimes that know only version 1, and records
// of version 1 are still read; a changed setup stream whose chunk CRCs were made to match is
// damage only a record of version 2 can see.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "base/little_endian.h"
#include "compress/block_reader.h"
#include "compress/crc32.h"
#include "independent_package_writer.h"
#include "package/integrity_record.h"
#include "package/package_reader.h"
#include "package/record_fields.h"
#include "package/setting_index.h"
#include "package_fixtures.h"
#include "version1_integrity_reader.h"

namespace setup::test {
namespace {

uint32_t StreamCrcOf(const Bytes& package) {
  const PackageTrailer t = TrailerOf(package);
  return Crc32(package.data() + t.StreamOffset, static_cast<size_t>(t.StreamLength));
}

uint32_t TablesCrcOf(const Bytes& package) {
  const PackageTrailer t = TrailerOf(package);
  const size_t tables = static_cast<size_t>(t.FileDataOffset + t.FileDataLength);
  return Crc32(package.data() + tables, package.size() - kTrailerSize - tables);
}

// Changes the first occurrence of `from` in a stored setup stream to `to` (as long) and makes
// the CRC of the chunk that holds it match again: the block reader accepts the stream.
Bytes WithStoredStreamText(Bytes package, const std::string& from, const std::string& to) {
  const PackageTrailer t = TrailerOf(package);
  const auto begin = package.begin() + t.StreamOffset;
  const auto end = begin + t.StreamLength;
  EXPECT_EQ(begin[8], 0) << "a stored stream";
  const auto found = std::search(begin, end, from.begin(), from.end());
  EXPECT_NE(found, end) << from;
  std::copy(to.begin(), to.end(), found);
  constexpr size_t kFrame = TCompressedBlockReader::kChunkCrcSize + TCompressedBlockReader::kChunkSize;
  const size_t chunk = static_cast<size_t>(found - begin - TCompressedBlockReader::kHeaderSize) / kFrame;
  uint8_t* frame = package.data() + t.StreamOffset + TCompressedBlockReader::kHeaderSize + chunk * kFrame;
  const size_t bodyLeft = ReadLittleEndian<uint32_t>(package.data() + t.StreamOffset + 4) - chunk * kFrame;
  const size_t payload = std::min(bodyLeft - TCompressedBlockReader::kChunkCrcSize, TCompressedBlockReader::kChunkSize);
  WriteLittleEndian(frame, Crc32(frame + TCompressedBlockReader::kChunkCrcSize, payload));
  return package;
}

TEST(IntegrityRecordVersions, BuilderRecordsCoverTheStreamAndVersion1ReadersTakeThemAsBefore) {
  for (const auto& good : GoodPackages()) {
    SCOPED_TRACE(good.name);
    const Bytes bytes = BuildBytes(good.project);
    SetupPackage read;
    ASSERT_TRUE(ReadsCleanly(bytes, &read));
    ASSERT_TRUE(read.Integrity.has_value());
    EXPECT_EQ(read.Integrity->Version(), 2u);
    EXPECT_EQ(read.Integrity->StreamCrc, StreamCrcOf(bytes));

    // A runtime that knows only version 1 finds its record, with the same values, and the
    // checks it makes next pass.
    MemoryStream file(bytes);
    const PackageTrailer t = TrailerOf(bytes);
    std::optional<IntegrityRecord> old;
    ASSERT_NO_THROW(old = ReadVersion1IntegrityRecord(file, t));
    ASSERT_TRUE(old.has_value());
    EXPECT_FALSE(old->StreamCrc.has_value());
    EXPECT_EQ(EncodeTrailer(old->Trailer), EncodeTrailer(read.Integrity->Trailer));
    EXPECT_EQ(old->TablesCrc, read.Integrity->TablesCrc);
    EXPECT_EQ(old->FileDataCrc, read.Integrity->FileDataCrc);
    EXPECT_EQ(old->ContentCrcs, read.Integrity->ContentCrcs);
    EXPECT_EQ(old->Volumes.size(), read.Integrity->Volumes.size());
    EXPECT_NO_THROW(CheckPackageFrame(*old, t, TablesCrcOf(bytes)));

    // The new values are covered for that reader too: a changed one is damage to both.
    Bytes changed = bytes;
    const size_t streamCrcAt = t.PayloadOffset + t.PayloadLength - kIntegrityFooterSize -
                               ReadLittleEndian<uint32_t>(bytes.data() + t.PayloadOffset + t.PayloadLength - 16) -
                               kIntegrityFooterSize - 4;
    ASSERT_EQ(ReadLittleEndian<uint32_t>(bytes.data() + streamCrcAt), StreamCrcOf(bytes));
    changed[streamCrcAt] ^= 0x01;
    EXPECT_FALSE(ReadsCleanly(changed));
    MemoryStream changedFile(changed);
    EXPECT_THROW(ReadVersion1IntegrityRecord(changedFile, t), PackageDamaged);
  }
}

TEST(IntegrityRecordVersions, Version1RecordsAreStillRead) {
  IndependentPackage package;
  package.settings[setting::SetupTitle] = "Version 1";
  package.languages.push_back({"English", 1033, std::vector<std::string>(83, "text")});
  package.files.push_back({"@$&%04\\a.txt", 1, 132000000000000000, true, Bytes(3000, 'a')});
  package.payload = Bytes(500, 0x22);
  for (const bool solid : {true, false}) {
    SCOPED_TRACE(solid ? "solid" : "per file");
    package.solid = solid;
    const Bytes bytes = WriteIndependentPackage(package).front();
    SetupPackage read;
    ASSERT_TRUE(ReadsCleanly(bytes, &read));
    ASSERT_TRUE(read.Integrity.has_value());
    EXPECT_EQ(read.Integrity->Version(), 1u);
    EXPECT_EQ(read.Integrity->PayloadCrc, Crc32(package.payload.data(), package.payload.size()));
    EXPECT_EQ(read.Tables.Settings.Text(setting::SetupTitle), "Version 1");
  }
}

// The case: a file's destination changed in a stored setup stream, its chunk CRC
// recomputed. The record of version 2 refuses it while the package is read, before any file
// or numbered temporary file is written; a version 1 record could only leave it to the chunk
// CRC, which now matches.
TEST(IntegrityRecordVersions, AChangedStreamWithMatchingChunkCrcsIsDamage) {
  const GoodPackage stored = GoodPackages().at(2);
  ASSERT_EQ(stored.name, "stored-stream");
  const Bytes bytes = BuildBytes(stored.project);
  const Bytes changed = WithStoredStreamText(bytes, "file1.txt", "fileX.txt");
  try {
    SetupPackage read;
    MemoryStream file(changed);
    ReadPackageFile(file, "no-such-folder/", read);
    ADD_FAILURE() << "read";
  } catch (const PackageDamaged& damage) {
    EXPECT_STREQ(damage.what(), "setup stream differs from the integrity record");
  }
  // The change itself passes every other check: a package without a record reads it.
  SetupPackage bare;
  ASSERT_TRUE(ReadsCleanly(WithStoredStreamText(WithoutIntegrityRecord(bytes), "file1.txt", "fileX.txt"), &bare));
  EXPECT_EQ(bare.Tables.FileEntries.at(record::FileEntries), "@$&%04\\fileX.txt");
}

}  // namespace
}  // namespace setup::test
