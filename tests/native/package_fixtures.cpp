/*
 * Builds packages in memory, edits their bytes and reads them back, so that tests can compare good
 * and damaged input. A project becomes bytes in BuildBytes; the edits find their region through
 * the trailer and return a new package. Edits of the setup stream's content go through
 * RepackSetupStream, which writes the stream anew and ends by resealing the integrity record,
 * while plain trailer and byte edits leave the record stale. ReadsCleanly reduces the outcome to
 * true or false. The one state kept between calls is its folder name, made once per process.
 */
#include "package_fixtures.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "base/little_endian.h"
#include "block_writer.h"
#include "compress/block_reader.h"
#include "compress/crc32.h"
#include "package/integrity_record.h"
#include "package/package_reader.h"
#include "package_writer.h"

namespace setup::test {
namespace {

using builder::ListId;
using builder::PackageProject;

// Works on its own copy, so the caller's package stays good. An offset past the end throws from
// at() instead of passing as damage that changed nothing.
Bytes FlipByte(Bytes package, size_t offset, uint8_t mask) {
  package.at(offset) ^= mask;
  return package;
}

// The size must not exceed the package's own, because resize would then append zeros instead of
// cutting.
Bytes Truncated(Bytes package, size_t size) {
  package.resize(size);
  return package;
}

constexpr size_t kPeOffset = 0x40;
// The 4-byte PE signature and 20-byte file header take 24 bytes, the PE32 optional header has 96
// bytes before its data directories, and the security directory is entry 4 of 8 bytes each: 64 +
// 24 + 96 + 32 = 216.
constexpr size_t kSecurityEntry = kPeOffset + 24 + 96 + 4 * 8;

Bytes Bitmap() {
  // A 1x1 24-bit bitmap file; the reader keeps image sections as bytes.
  Bytes bmp(58, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  // The file is 54 bytes of headers plus one pixel row, whose 3 bytes are padded to 4, which gives
  // 58.
  bmp[2] = 58;
  bmp[10] = 54;
  bmp[14] = 40;
  bmp[18] = bmp[22] = 1;
  bmp[26] = 1;
  bmp[28] = 24;
  return bmp;
}

PackageProject FullProject() {
  PackageProject p;
  p.Set(setting::SetupTitle, "Fixture Setup");
  p.Set(setting::DefaultInstallDir, "@$&%01\\Fixture");
  p.List(ListId::RegistryValueRefs).push_back({"1", "Software\\Fixture", "Path", "C:\\Default"});
  p.List(ListId::RegistryEntries).push_back({"1", "Software\\Fixture", "Path", "@$&%04", "1", "1", "1"});
  p.List(ListId::RegistryEntries).push_back({"2", "Software\\Fixture", "Count", "7", "4", "0", "0"});
  p.List(ListId::IniEntries).push_back({"@$&%04\\a.ini", "main", "key", "value", "1", "1"});
  p.List(ListId::ShortcutEntries).push_back({"0", "Fixture", "@$&%04\\app.exe", "", "", "", "0", "@$&%04"});
  p.List(ListId::UninstallDeletions).push_back({"1", "@$&%04\\logs"});
  p.List(ListId::SetupRuns).push_back({"", "@$&%04\\tool.exe", "/x", "1", "1", "1"});
  auto second = builder::EnglishLanguage();
  second.name = "Second";
  second.identifier = 1031;
  p.languages.push_back(second);
  p.sections.push_back({section::BannerImage, Bitmap()});
  p.sections.push_back({section::LicenseDocument, Bytes{'{', '\\', 'r', 't', 'f', '1', '}'}});
  p.sections.push_back({section::LauncherImage, Bytes(300, 0x4D)});
  for (int i = 0; i < 3; ++i) {
    builder::FileDefinition f;
    // Each file has its own length and fill byte (1000 of 'a', 1700 of 'b', 2400 of 'c'), so no
    // two files have the same content.
    f.bytes = Bytes(1000 + 700 * i, static_cast<uint8_t>('a' + i));
    f.destination = "@$&%04\\file" + std::to_string(i) + ".txt";
    f.fileTime = 132000000000000000LL + i;
    p.files.push_back(f);
  }
  return p;
}

}  // namespace

// Needs at least kTrailerSize bytes, since the trailer is located by counting back from the end.
// Damage that uses it must therefore look up its offsets before it shortens the package.
PackageTrailer TrailerOf(const Bytes& package) {
  uint8_t raw[kTrailerSize];
  std::memcpy(raw, package.data() + package.size() - kTrailerSize, kTrailerSize);
  return DecodeTrailer(raw);
}

// An integrity record in the package keeps describing the old trailer; callers that want it to
// match pass the result to ResealIntegrityRecord.
Bytes WithTrailer(Bytes package, const std::function<void(PackageTrailer&)>& edit) {
  PackageTrailer t = TrailerOf(package);
  edit(t);
  const auto raw = EncodeTrailer(t);
  std::memcpy(package.data() + package.size() - kTrailerSize, raw.data(), kTrailerSize);
  return package;
}

// The order matters: the tests take the first package as the base for all the named damage, so it
// has to stay one with files, several sections and a compressed stream.
std::vector<GoodPackage> GoodPackages() {
  std::vector<GoodPackage> packages;
  packages.push_back({"solid", FullProject()});

  PackageProject volumes = FullProject();
  volumes.layout.kind = builder::FileLayoutKind::Volumes;
  volumes.layout.volumeSize = 1u << 20;
  volumes.layout.volumeNamePattern = "disk@$&%19.bin";
  packages.push_back({"volumes", volumes});

  PackageProject stored = FullProject();
  stored.setupStreamCompression.compressed = false;
  packages.push_back({"stored-stream", stored});

  PackageProject bare;
  packages.push_back({"main-section-only", bare});

  PackageProject uninstaller = FullProject();
  uninstaller.files.clear();
  uninstaller.marker = kUninstallMarker;
  packages.push_back({"uninstaller", uninstaller});
  return packages;
}

Bytes BuildBytes(const PackageProject& project) {
  MemoryStream out;
  builder::WritePackage(project, out);
  return out.TakeData();
}

// Unpacks the stream into one buffer of length words and section bodies, lets `edit` change that
// buffer, writes it as a new block and splices the block in where the old one was. The section
// type table is not touched, so an edit that adds or removes a section must adjust the table and
// SectionCount itself.
Bytes RepackSetupStream(const Bytes& package, const std::function<void(Bytes&)>& edit) {
  const PackageTrailer t = TrailerOf(package);
  MemoryStream stream(Bytes(package.begin() + t.StreamOffset, package.begin() + t.StreamOffset + t.StreamLength));
  // The decompressed content: every section with its length word, read as the runtime does.
  Bytes content;
  {
    TCompressedBlockReader reader(stream, TLZMADecompressor::Create);
    // A section count of zero still means that the main section is there, so at least one is read.
    for (int i = 0; i < std::max<int>(1, t.SectionCount); ++i) {
      int32_t length = 0;
      reader.ReadExact(&length, 4);
      const size_t at = content.size();
      // A length of zero or less has no body; its word is kept as it was read, so that an unedited
      // stream comes out with the same content.
      content.resize(at + 4 + std::max(0, length));
      std::memcpy(content.data() + at, &length, 4);
      if (length > 0) reader.ReadExact(content.data() + at + 4, static_cast<size_t>(length));
    }
  }
  edit(content);
  MemoryStream block;
  builder::BlockCompression compression;
  // Byte 8 of the stream, after two 4-byte header fields, tells whether it is compressed. Carrying
  // it over keeps a stored stream stored.
  compression.compressed = package[t.StreamOffset + 8] != 0;
  builder::WriteBlock(block, content.data(), content.size(), compression);

  // Signed, because the new block may be shorter: going from 500 to 480 bytes gives -20 and moves
  // file data from offset 2000 to 1980.
  const int64_t delta = static_cast<int64_t>(block.Size()) - t.StreamLength;
  Bytes out(package.begin(), package.begin() + t.StreamOffset);
  out.insert(out.end(), block.Data().begin(), block.Data().end());
  out.insert(out.end(), package.begin() + t.StreamOffset + t.StreamLength, package.end());
  // The trailer is corrected before resealing, because the reseal finds the record, the tables and
  // the stream through it.
  return ResealIntegrityRecord(WithTrailer(std::move(out), [&](PackageTrailer& nt) {
    nt.StreamLength = static_cast<int64_t>(block.Size());
    // File data is shifted only when it lies behind the stream; an offset at or before the
    // stream's start names nothing that moved.
    if (nt.FileDataOffset > t.StreamOffset) nt.FileDataOffset += delta;
  }));
}

// Takes away the three traces of a record: the marker section, its entry in the type table with
// the count, and the magic in the payload. A payload too short for the footer means there is no
// record, and the package comes back unchanged.
Bytes WithoutIntegrityRecord(const Bytes& package) {
  const PackageTrailer t = TrailerOf(package);
  if (t.PayloadLength < kIntegrityFooterSize) return package;
  // The marker section is the last one the builder writes: a length word and one byte.
  Bytes out = RepackSetupStream(package, [](Bytes& content) { content.resize(content.size() - 5); });
  // The type table sits directly in front of the trailer with one byte per section, so this is the
  // last section's entry. Removing it moves the trailer but no region that the trailer names by
  // offset.
  out.erase(out.end() - kTrailerSize - 1);
  out = WithTrailer(std::move(out), [](PackageTrailer& nt) { --nt.SectionCount; });
  const PackageTrailer nt = TrailerOf(out);
  // The magic ends the payload. Zeroing it hides the record while the payload keeps its length, so
  // all offsets stay valid.
  std::fill_n(out.begin() + nt.PayloadOffset + nt.PayloadLength - sizeof kIntegrityMagic, sizeof kIntegrityMagic, 0);
  return out;
}

Bytes MinimalPeImage() {
  Bytes image(512, 0);
  image[0] = 'M';
  image[1] = 'Z';
  // The DOS header field at 0x3C holds the offset of the PE signature.
  WriteLittleEndian(image.data() + 0x3C, static_cast<uint32_t>(kPeOffset));
  std::memcpy(image.data() + kPeOffset, "PE\0\0", 4);
  WriteLittleEndian(image.data() + kPeOffset + 4, uint16_t{0x14C});   // i386
  WriteLittleEndian(image.data() + kPeOffset + 20, uint16_t{224});    // the optional header's size
  WriteLittleEndian(image.data() + kPeOffset + 24, uint16_t{0x10B});  // PE32
  // Declares 16 data directories, without which the security entry at index 4 would not count as
  // present.
  WriteLittleEndian(image.data() + kPeOffset + 24 + 92, uint32_t{16});
  return image;
}

// The entry is written at a fixed position, so the file must start with an image laid out as in
// MinimalPeImage. Unlike other directories, this one holds a file offset and not a virtual
// address.
Bytes WithSecurityEntry(Bytes file, uint32_t offset, uint32_t size) {
  WriteLittleEndian(file.data() + kSecurityEntry, offset);
  WriteLittleEndian(file.data() + kSecurityEntry + 4, size);
  return file;
}

Bytes Signed(Bytes setupFile, uint32_t tableSize) {
  // Rounds up to a multiple of 8: 1201 becomes 1208, and 1208 stays. The table's offset is taken
  // only after this padding.
  setupFile.resize((setupFile.size() + 7) / 8 * 8, 0);
  const auto offset = static_cast<uint32_t>(setupFile.size());
  setupFile.resize(setupFile.size() + tableSize, 0x30);
  return WithSecurityEntry(std::move(setupFile), offset, tableSize);
}

Bytes SignedSetupFile(size_t payloadSize) {
  PackageProject project = FullProject();
  project.front = builder::LauncherFront{MinimalPeImage(), Bytes(payloadSize, 0x11)};
  // The signature cases of DamageCases subtract this same 1200 from the file size to find the
  // table, so the two must change together.
  return Signed(BuildBytes(project), 1200);
}

// Must run after the last edit of the trailer, tables or stream, as it takes all three as they
// stand. A package in which no record is found is returned as it is.
Bytes ResealIntegrityRecord(Bytes package) {
  const PackageTrailer t = TrailerOf(package);
  MemoryStream file(package);
  std::optional<IntegrityRecord> record = ReadIntegrityRecord(file, t);
  if (!record) return package;
  record->Trailer = t;
  // The tables run from the end of the file data up to the trailer.
  const size_t tables = static_cast<size_t>(t.FileDataOffset + t.FileDataLength);
  record->TablesCrc = Crc32(package.data() + tables, package.size() - kTrailerSize - tables);
  // The stream checksum is optional in a record; one that lacks it stays without it.
  if (record->StreamCrc)
    record->StreamCrc = Crc32(package.data() + t.StreamOffset, static_cast<size_t>(t.StreamLength));
  const Bytes encoded = EncodeIntegrityRecord(*record);
  // The record is aligned to the payload's end, so payload bytes in front of it are left alone.
  std::copy(encoded.begin(), encoded.end(), package.begin() + t.PayloadOffset + t.PayloadLength - encoded.size());
  return package;
}

Bytes ReplaceMainSectionString(const Bytes& package, size_t stringIndex, const std::string& value) {
  return RepackSetupStream(package, [&](Bytes& content) {
    const auto length = setup::ReadLittleEndian<int32_t>(content.data());
    // Starts with one string because zero bytes separate strings and do not end them: "a", 0, "b",
    // 0 splits into "a", "b" and an empty third. Joining without a final zero restores exactly
    // those bytes.
    std::vector<std::string> strings(1);
    for (int32_t i = 0; i < length; ++i) {
      const char c = static_cast<char>(content[4 + i]);
      if (c == '\0')
        strings.emplace_back();
      else
        strings.back().push_back(c);
    }
    // An index beyond the strings present throws, so a case cannot silently edit nothing.
    strings.at(stringIndex) = value;
    Bytes body;
    for (size_t i = 0; i < strings.size(); ++i) {
      body.insert(body.end(), strings[i].begin(), strings[i].end());
      if (i + 1 < strings.size()) body.push_back(0);
    }
    Bytes rebuilt(4);
    const int32_t newLength = static_cast<int32_t>(body.size());
    std::memcpy(rebuilt.data(), &newLength, 4);
    rebuilt.insert(rebuilt.end(), body.begin(), body.end());
    // Sections behind the main one are copied unchanged, starting after the old length, not the
    // new one.
    rebuilt.insert(rebuilt.end(), content.begin() + 4 + length, content.end());
    content = std::move(rebuilt);
  });
}

bool ReadsCleanly(const Bytes& package, SetupPackage* result) {
  // The process id keeps test programs that run at the same time out of each other's folder.
  static const std::string folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("setup_fixture_sections-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path.string() + "/";
  }();
  MemoryStream file(package);
  SetupPackage read;
  try {
    // The three reads must keep this order: the first yields the main section's stream, and the
    // other two consume it in turn. Only PackageDamaged counts as a rejection; any other exception
    // reaches the test. `result` is written on success alone.
    MemoryStream main = ReadPackageFile(file, folder, read);
    ReadSettingsAndValueRefs(main, read.Tables,
                             [](int32_t, const std::string&, const std::string&) { return std::string(); });
    ReadMainSectionLists(main, read.Tables);
  } catch (const PackageDamaged&) {
    return false;
  }
  if (result) *result = std::move(read);
  return true;
}

// Each case is a function from good bytes to damaged bytes. Trailer and byte edits leave the
// integrity record stale, while edits through RepackSetupStream reseal it, so those reach the
// checks behind it.
std::vector<DamageCase> DamageCases() {
  auto trailer = [](std::function<void(PackageTrailer&)> edit) {
    return [edit](Bytes b) { return WithTrailer(std::move(b), edit); };
  };
  auto atStream = [](size_t offset, uint8_t mask) {
    return [offset, mask](Bytes b) { return FlipByte(b, TrailerOf(b).StreamOffset + offset, mask); };
  };
  auto setting = [](int index, std::string value) {
    return [index, value](Bytes b) { return ReplaceMainSectionString(b, static_cast<size_t>(index), value); };
  };
  // Adding 2^32 leaves a field's low 32 bits as they were, so a reader that narrowed the value
  // before checking it would see a good one.
  constexpr int64_t k4G = int64_t{1} << 32;
  return {
      {"marker-zero", trailer([](auto& t) { t.Marker = 0; })},
      {"marker-lowercase-y", trailer([](auto& t) { t.Marker = 'y'; })},
      {"file-count-huge", trailer([](auto& t) { t.FileCount = 0x7FFFFFFF; })},
      {"file-count-negative", trailer([](auto& t) { t.FileCount = -1; })},
      {"file-count-wraps-in-32-bits", trailer([](auto& t) { t.FileCount += k4G; })},
      {"stream-offset-negative", trailer([](auto& t) { t.StreamOffset = -1; })},
      {"stream-offset-wraps-in-32-bits", trailer([](auto& t) { t.StreamOffset += k4G; })},
      {"stream-offset-past-end", trailer([](auto& t) { t.StreamOffset = 0x7FFFFF00; })},
      {"stream-length-high-half", trailer([](auto& t) { t.StreamLength += k4G; })},
      {"stream-length-huge", trailer([](auto& t) { t.StreamLength = 0x7FFFFFFF; })},
      {"stream-length-short", trailer([](auto& t) { t.StreamLength -= 7; })},
      {"file-data-offset-wraps-in-32-bits", trailer([](auto& t) { t.FileDataOffset += k4G; })},
      {"file-data-length-negative", trailer([](auto& t) { t.FileDataLength = -1; })},
      {"file-data-sum-overflows-int32", trailer([](auto& t) {
         // Each value fits in an int32, but their sum, 0x80000010, does not.
         t.FileDataOffset = 0x7FFFFFF0;
         t.FileDataLength = 0x20;
       })},
      {"section-count-255", trailer([](auto& t) { t.SectionCount = 255; })},
      {"payload-past-end", trailer([](auto& t) { t.PayloadLength = 0xFFFFFFFF; })},
      {"stream-header-crc-flipped", atStream(0, 0x01)},
      {"stream-body-size-huge",
       [](Bytes b) {
         const size_t at = TrailerOf(b).StreamOffset + 4;
         std::memset(b.data() + at, 0xFF, 4);
         return b;
       }},
      {"stream-chunk-crc-flipped", atStream(9, 0x80)},
      {"stream-lzma-bytes-flipped", atStream(13 + 10, 0xFF)},
      {"main-section-length-huge",
       [](Bytes b) {
         return RepackSetupStream(b, [](Bytes& c) {
           const int32_t huge = 0x7FFFFFFF;
           std::memcpy(c.data(), &huge, 4);
         });
       }},
      {"section-length-past-stream",
       [](Bytes b) { return RepackSetupStream(b, [](Bytes& c) { c.resize(c.size() - 10); }); }},
      {"file-count-setting-huge", setting(setting::FileCount, "2147483647")},
      {"language-count-setting-huge", setting(setting::LanguageCount, "99999999")},
      {"value-ref-count-setting-huge", setting(setting::RegistryValueCount, "1073741824")},
      {"run-count-settings-sum-huge",
       [](Bytes b) {
         // Each count is the largest int32, and together they make 4294967294, which a 32-bit
         // signed sum cannot hold.
         return ReplaceMainSectionString(ReplaceMainSectionString(b, setting::SetupRunCount, "2147483647"),
                                         setting::UninstallRunCount, "2147483647");
       }},
      {"truncated-in-trailer", [](Bytes b) { return Truncated(b, b.size() - 20); }},
      {"truncated-in-tables", [](Bytes b) { return Truncated(b, b.size() - kTrailerSize - 2); }},
      {"truncated-in-stream", [](Bytes b) { return Truncated(b, TrailerOf(b).StreamOffset + 30); }},
      {"shorter-than-trailer", [](Bytes b) { return Truncated(b, 49); }},
      // Inputs the fuzzer found: a sum of the two file-data fields past 64 bits, and an empty
      // section type table that a short count leaves in front of the trailer.
      {"file-data-fields-overflow-int64",
       trailer([](auto& t) { t.FileDataOffset = t.FileDataLength = 0x7F7F7F7F7F7F7F7F; })},
      {"section-count-zero-leaves-gap", trailer([](auto& t) { t.SectionCount = 0; })},
      {"file-count-one-less", trailer([](auto& t) { t.FileCount -= 1; })},
      // A signed setup file whose certificate table entry is not the table that ends the file.
      {"signature-entry-past-end",
       [](Bytes) {
         const Bytes file = SignedSetupFile(100);
         // The entry starts at the table but claims 1201 of its 1200 bytes, so it ends one byte
         // past the file. The package passed in is ignored here and in the next two cases.
         return WithSecurityEntry(file, static_cast<uint32_t>(file.size() - 1200), 1201);
       }},
      {"signature-entry-over-the-trailer",
       [](Bytes) {
         const Bytes file = SignedSetupFile(100);
         const auto tableStart = static_cast<uint32_t>(file.size() - 1200);
         // The entry still ends with the file but starts 40 bytes early. At most 7 of those are
         // padding, so it covers at least 33 bytes of the trailer.
         return WithSecurityEntry(file, tableStart - 40, 1240);
       }},
      {"signature-entry-length-zero",
       [](Bytes) {
         const Bytes file = SignedSetupFile(100);
         return WithSecurityEntry(file, static_cast<uint32_t>(file.size() - 1200), 0);
       }},
  };
}

}  // namespace setup::test
