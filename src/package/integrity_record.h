#pragma once
// The integrity record the builder writes at the end of the LauncherPayload region, a region
// the reading of the package never interprets. It lies outside the setup stream, so it can
// name the trailer and the tables that measure that stream, and it is written after the file
// data, so it can hold their check values. A package that has one also carries a section of
// type section::IntegrityMarker, so a record that went missing (a damaged footer or payload
// fields) is damage too, not a package without a record.
//
// Layout: body, then a 16-byte footer: u32 body length, u32 CRC-32 of the body, 8 bytes
// kIntegrityMagic. The body: u32 version 1, the 50 trailer bytes as written, u32 CRC-32 of
// the two tables, u32 CRC-32 of the payload bytes in front of the body, u32 CRC-32 of the
// FileDataRegion, u32 volume count and per continuation volume u64 size and u32 CRC-32, u32
// file count and per file the u32 CRC-32 of its decompressed content (without its count).
//
// Version 2 also covers the setup stream. Its further values lie in an extension right in
// front of that body, so a reader of version 1 takes them for payload bytes, which the
// body's payload CRC covers, and reads the package as before: u32 version 2, u32 CRC-32 of
// the SetupStream's bytes as stored, then a 16-byte footer of its own: u32 extension body
// length (8), u32 CRC-32 of the extension body, 8 bytes kIntegrityExtensionMagic.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/message_pump.h"
#include "base/stream.h"
#include "package/package_layout.h"

namespace setup {

inline constexpr char kIntegrityMagic[8] = {'S', 'E', 'T', 'U', 'P', 'C', 'R', 'C'};
inline constexpr char kIntegrityExtensionMagic[8] = {'S', 'E', 'T', 'U', 'P', 'E', 'X', 'T'};
inline constexpr size_t kIntegrityFooterSize = 16;

struct VolumeCheck {
  uint64_t Size = 0;
  uint32_t Crc = 0;
};

struct IntegrityRecord {
  PackageTrailer Trailer;             // the setup package's trailer as written
  uint32_t TablesCrc = 0;             // FileSizeTable and SectionTypeTable bytes
  uint32_t PayloadCrc = 0;            // the payload bytes in front of the record (its extension excluded)
  uint32_t FileDataCrc = 0;           // the FileDataRegion
  std::vector<VolumeCheck> Volumes;   // continuation volumes 2, 3, ...
  std::vector<uint32_t> ContentCrcs;  // each file's decompressed bytes, in FileEntries order
  std::optional<uint32_t> StreamCrc;  // the SetupStream's bytes; absent in a record of version 1

  uint32_t Version() const { return StreamCrc ? 2 : 1; }
};

// Extension (for version 2), body and footer, ready to be appended to the payload.
std::vector<uint8_t> EncodeIntegrityRecord(const IntegrityRecord& record);

// The record at the end of the payload region named by `trailer`; none when the region does
// not end with the footer. A footer whose body does not fit or fails its CRC, and payload
// bytes in front of it that fail theirs, are damage.
std::optional<IntegrityRecord> ReadIntegrityRecord(Stream& file, const PackageTrailer& trailer);

// The trailer and the tables against the record: all trailer fields for a setup package; for
// an uninstaller, which carries the record of the setup it came from, the fields its
// assembly keeps. Throws PackageDamaged.
void CheckPackageFrame(const IntegrityRecord& record, const PackageTrailer& actual, uint32_t tablesCrc);

// The setup stream's bytes as read from the package against a record of version 2 (a record
// of version 1 leaves them to their chunk CRCs). Throws PackageDamaged.
void CheckSetupStream(const IntegrityRecord& record, const uint8_t* stream, size_t size);

// CRC-32 of `length` bytes from `offset`, read in pieces with `pump` between them; none when
// fewer bytes are there.
std::optional<uint32_t> RangeCrc(Stream& stream, uint64_t offset, uint64_t length, const MessagePump& pump = {});

}  // namespace setup
