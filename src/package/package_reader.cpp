#include "package/package_reader.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

#include "base/lenient_int.h"
#include "base/little_endian.h"
#include "base/stream_copy.h"
#include "compress/crc32.h"
#include "package/file_names.h"
#include "package/integrity_record.h"
#include "package/package_end.h"
#include "package/record_fields.h"
#include "package/record_view.h"

namespace setup {
namespace {

constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// A section body grows only as decoded bytes really arrive, but a section may not claim more
// than its stream could expand to: LZMA's own ceiling is about 7000:1 (long runs of one byte).
constexpr uint64_t kSectionExpansionAllowance = 1u << 20;
constexpr uint64_t kSectionExpansionRatio = 8192;

[[noreturn]] void Damaged(const char* what) { throw PackageDamaged(what); }

// The 64-bit fields are used as signed 32-bit values by the runtime; anything outside that
// range, or a region outside the file, is damage rather than something to wrap. Each value is
// compared with its limit before it takes part in a sum, so no check can overflow.
void CheckTrailer(const PackageTrailer& t, uint64_t fileSize) {
  if (t.Marker != kSetupMarker && t.Marker != kUninstallMarker) Damaged("bad marker");
  // Wraps around if fileSize is below kTrailerSize, so ReadPackageFile rules that out before
  // calling.
  const uint64_t end = fileSize - kTrailerSize;
  if (t.FileDataOffset < 0 || t.FileDataOffset > kInt32Max || t.FileDataLength < 0 ||
      t.FileDataLength > kInt32Max - t.FileDataOffset)
    Damaged("file data region out of range");
  if (t.StreamOffset < 0 || t.StreamOffset > kInt32Max) Damaged("stream offset out of range");
  if (t.StreamLength < 0 || t.StreamLength > int64_t{UINT32_MAX}) Damaged("stream length out of range");
  if (t.FileCount < 0 || t.FileCount > kInt32Max) Damaged("file count out of range");
  const uint64_t tables = static_cast<uint64_t>(t.FileDataOffset) + static_cast<uint64_t>(t.FileDataLength);
  if (tables > end) Damaged("tables start past the trailer");
  // With 100 bytes of room, 12 files take 96 and the section count must be 4. A count of 13 fails
  // the division test first, which keeps the subtraction from wrapping.
  const uint64_t tableRoom = end - tables;
  // The section type table ends where the trailer begins; counts that leave a gap or run
  // past it were changed after the package was written.
  if (static_cast<uint64_t>(t.FileCount) > tableRoom / 8 ||
      t.SectionCount != tableRoom - static_cast<uint64_t>(t.FileCount) * 8)
    Damaged("tables do not end at the trailer");
  if (static_cast<uint64_t>(t.StreamOffset) + static_cast<uint64_t>(t.StreamLength) > end)
    Damaged("setup stream runs past the trailer");
  if (uint64_t{t.PayloadOffset} + t.PayloadLength > end) Damaged("payload runs past the trailer");
}

void ReadTables(Stream& file, SetupPackage& package) {
  const PackageTrailer& t = package.Trailer;
  if (!file.Seek(static_cast<uint64_t>(t.FileDataOffset) + static_cast<uint64_t>(t.FileDataLength)))
    Damaged("cannot seek to tables");
  // One read for the whole table: a package holds thousands of entries.
  std::vector<uint8_t> sizes(static_cast<size_t>(t.FileCount) * 8);
  if (!file.ReadExact(sizes.data(), sizes.size())) Damaged("file size table short");
  package.FileSizeTable.resize(static_cast<size_t>(t.FileCount));
  for (size_t i = 0; i < package.FileSizeTable.size(); ++i)
    package.FileSizeTable[i] = ReadLittleEndian<int64_t>(sizes.data() + i * 8);
  package.SectionTypeTable.assign(t.SectionCount, 0);
  if (!file.ReadExact(package.SectionTypeTable.data(), package.SectionTypeTable.size()))
    Damaged("section type table short");
}

// Writes each size back to its 8 little-endian bytes and hands the running value from call to
// call, so the result covers both tables in the order they have in the file.
uint32_t TablesCrc(const SetupPackage& package) {
  uint32_t crc = 0;
  for (int64_t size : package.FileSizeTable) {
    uint8_t bytes[8];
    WriteLittleEndian(bytes, size);
    crc = Crc32(bytes, sizeof bytes, crc);
  }
  return Crc32(package.SectionTypeTable.data(), package.SectionTypeTable.size(), crc);
}

// A package that was made with a record must still have it: its marker section says so, and
// the record in turn covers the section type table that names the marker.
void CheckIntegrityFrame(Stream& file, SetupPackage& package) {
  package.Integrity = ReadIntegrityRecord(file, package.Trailer);
  // Entry 0 belongs to the main section whatever its value, so the search for the marker starts at
  // entry 1. The size test keeps begin() + 1 valid when the table is empty.
  const auto& types = package.SectionTypeTable;
  if (package.Integrity)
    CheckPackageFrame(*package.Integrity, package.Trailer, TablesCrc(package));
  else if (types.size() > 1 && std::find(types.begin() + 1, types.end(), section::IntegrityMarker) != types.end())
    Damaged("integrity record missing");
}

void ReadSectionBounded(TCompressedBlockReader& reader, MemoryStream& target, uint64_t maxBody) {
  uint8_t lengthBytes[4];
  if (!reader.ReadExact(lengthBytes, sizeof lengthBytes)) Damaged("section length unreadable");
  // The length is signed; zero or a negative value gives an empty section, not an error.
  const auto length = ReadLittleEndian<int32_t>(lengthBytes);
  if (length > 0) {
    if (static_cast<uint64_t>(length) > maxBody) Damaged("section longer than the stream can hold");
    uint8_t buffer[kSectionPieceSize];
    // A body of 20000 bytes arrives as 8192, 8192 and 3616. If the stream ends early, memory has
    // grown by no more than the pieces already decoded.
    for (uint32_t left = static_cast<uint32_t>(length); left > 0;) {
      const size_t n = std::min<size_t>(left, sizeof buffer);
      if (!reader.ReadExact(buffer, n)) Damaged("section body short");
      target.Write(buffer, n);
      left -= static_cast<uint32_t>(n);
    }
  }
  target.Seek(0);
}

// Reads `records` × `fields` strings; records past the end of the section read as empty
// strings, but no list may ask for more strings than the section has bytes.
std::vector<std::string> ReadList(MemoryStream& section, int64_t records, int fields) {
  if (records <= 0) return {};
  const uint64_t strings = static_cast<uint64_t>(records) * static_cast<uint64_t>(fields);
  // A section of n zero bytes holds n empty strings, and its end can stand for one more, hence the
  // + 1. The test comes before the vector is allocated, so a huge count fails here and not in the
  // allocator.
  if (strings > section.Size() + 1) Damaged("list count exceeds the main section");
  std::vector<std::string> list(static_cast<size_t>(strings));
  for (auto& s : list) s = ReadString(section);
  return list;
}

}  // namespace

// The slot is the type's position in kImageSectionTypes, so type 7 uses slot 2. A type that is not
// listed would give index 4, one past the last, which is why ReadPackageFile asks
// IsImageSectionType first.
const std::optional<std::vector<uint8_t>>& ImageSlots::ForType(uint8_t type) const {
  const auto* it = std::find(std::begin(kImageSectionTypes), std::end(kImageSectionTypes), type);
  return bitmaps.at(static_cast<size_t>(it - std::begin(kImageSectionTypes)));
}

std::optional<std::vector<uint8_t>>& ImageSlots::ForType(uint8_t type) {
  // as_const picks the const overload; without it this function would call itself forever. Casting
  // const away is allowed because the object is not const here.
  return const_cast<std::optional<std::vector<uint8_t>>&>(std::as_const(*this).ForType(type));
}

std::string ReadString(MemoryStream& stream) {
  const std::vector<uint8_t>& data = stream.Data();
  if (stream.Position() >= data.size()) return {};
  const auto* begin = data.data() + stream.Position();
  const auto* end = data.data() + data.size();
  const auto* zero = static_cast<const uint8_t*>(std::memchr(begin, 0, static_cast<size_t>(end - begin)));
  const auto* stop = zero ? zero : end;
  // Steps over the zero byte if there was one. From "ab", zero, "c" the first call returns "ab"
  // and leaves position 3, the second returns "c" and stops at 4, and later calls return empty
  // strings without moving.
  stream.Seek(stream.Position() + static_cast<uint64_t>(stop - begin) + (zero ? 1 : 0));
  return std::string(begin, stop);
}

// The limit is the largest length the signed prefix can express, so the size test in
// ReadSectionBounded cannot fail here; a short body still does.
void ReadSection(TCompressedBlockReader& reader, MemoryStream& target) {
  ReadSectionBounded(reader, target, std::numeric_limits<int32_t>::max());
}

bool ReadTrailerAt(Stream& file, uint64_t end, PackageTrailer& trailer) {
  uint8_t bytes[kTrailerSize];
  // The first test keeps end - kTrailerSize from wrapping. On failure `trailer` keeps its old
  // contents.
  if (end < kTrailerSize || !file.Seek(end - kTrailerSize) || !file.ReadExact(bytes, kTrailerSize)) return false;
  trailer = DecodeTrailer(bytes);
  return true;
}

uint64_t PackageEndOf(Stream& file) {
  const PackageEnd found = FindPackageEnd(file.Size(), [&](uint64_t offset, uint8_t* buffer, size_t count) {
    return file.Seek(offset) && file.ReadExact(buffer, count);
  });
  if (found.Damaged) Damaged("certificate table entry outside the file or inside the package");
  // Candidates are tried from the table downwards: with a table at 1000 and three zero bytes
  // before it, the ends 1000, 999, 998 and 997. The probing moves the file position, so whoever
  // reads next has to seek first.
  return ResolvePackageEnd(found, [&](uint64_t end, PackageTrailer& t) { return ReadTrailerAt(file, end, t); });
}

MemoryStream ReadPackageFile(Stream& file, const std::string& tempFolder, SetupPackage& package,
                             const MessagePump& pump) {
  const uint64_t fileSize = PackageEndOf(file);
  if (fileSize < kTrailerSize) Damaged("file shorter than the trailer");
  if (!ReadTrailerAt(file, fileSize, package.Trailer)) Damaged("trailer unreadable");
  CheckTrailer(package.Trailer, fileSize);
  ReadTables(file, package);
  CheckIntegrityFrame(file, package);

  MemoryStream setupStream;
  const uint64_t streamLength = static_cast<uint64_t>(package.Trailer.StreamLength);
  if (!file.Seek(static_cast<uint64_t>(package.Trailer.StreamOffset)) ||
      CopyStreamPart(setupStream, file, streamLength, pump) != streamLength)
    Damaged("setup stream short");
  if (package.Integrity) CheckSetupStream(*package.Integrity, setupStream.Data().data(), setupStream.Data().size());
  setupStream.Seek(0);

  const uint64_t maxBody = kSectionExpansionAllowance + streamLength * kSectionExpansionRatio;
  TCompressedBlockReader reader(setupStream, TLZMADecompressor::Create);
  if (!reader.HeaderAccepted()) Damaged("setup stream header refused");

  MemoryStream mainSection;
  ReadSectionBounded(reader, mainSection, maxBody);
  for (size_t i = 1; i < package.SectionTypeTable.size(); ++i) {
    MemoryStream body;
    ReadSectionBounded(reader, body, maxBody);
    const uint8_t type = package.SectionTypeTable[i];
    if (IsImageSectionType(type)) {
      package.Images.ForType(type) = body.TakeData();
    } else {
      const auto& data = body.Data();
      const std::string path = tempFolder + NumberedTempFileName(type);
      if (!WriteWholeFile(path, data.data(), data.size())) throw TempFileNotWritten(path);
    }
  }
  return mainSection;
}

void ReadSettingsAndValueRefs(MemoryStream& mainSection, PackageTables& tables, const RegistryLookup& lookup) {
  for (int i = 0; i < setting::Count; ++i) tables.Settings.Set(i, ReadString(mainSection));
  const auto refs =
      ReadList(mainSection, tables.Settings.OptionInt(setting::RegistryValueCount), record::RegistryValueRefs);
  tables.RegistryValues.clear();
  namespace f = field::registry_value_ref;
  const RecordView records(refs, record::RegistryValueRefs);
  for (size_t r = 0; r < records.Count(); ++r) {
    std::string text = lookup ? lookup(ParseLenientInt(records.Field(r, f::RootCode)), records.Field(r, f::KeyPath),
                                       records.Field(r, f::ValueName))
                              : std::string();
    tables.RegistryValues.push_back(text.empty() ? records.Field(r, f::DefaultText) : std::move(text));
  }
}

void ReadMainSectionLists(MemoryStream& mainSection, PackageTables& tables) {
  const SetupSettings& s = tables.Settings;
  auto list = [&](int countSetting, int fields) { return ReadList(mainSection, s.OptionInt(countSetting), fields); };
  tables.RegistryEntries = list(setting::RegistryEntryCount, record::RegistryEntries);
  tables.UninstallRegistryDeletions = list(setting::UninstallRegistryDeletionCount, record::UninstallRegistryDeletions);
  tables.FontEntries = list(setting::FontCount, record::FontEntries);
  tables.ShortcutEntries = list(setting::ShortcutCount, record::ShortcutEntries);
  tables.FileEntries = list(setting::FileCount, record::FileEntries);
  tables.RunEntries =
      ReadList(mainSection, int64_t{s.OptionInt(setting::SetupRunCount)} + s.OptionInt(setting::UninstallRunCount),
               record::RunEntries);
  tables.IniEntries = list(setting::IniEntryCount, record::IniEntries);
  tables.UninstallDeletions = list(setting::UninstallDeleteCount, record::UninstallDeletions);
  tables.ServerRegistrations = list(setting::ServerRegistrationCount, record::ServerRegistrations);
  tables.LanguageList = list(setting::LanguageCount, record::LanguageList);

  const auto texts = list(setting::LanguageCount, kTextsPerLanguage);
  tables.Texts.Resize(static_cast<int>(texts.size() / kTextsPerLanguage));
  for (size_t i = 0; i < texts.size(); ++i) tables.Texts.Element(i + 1) = texts[i];
}

}  // namespace setup
