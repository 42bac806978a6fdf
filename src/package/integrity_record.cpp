/*
 * Encodes, finds and checks the record that ties a package's parts together by CRC-32. Writing
 * goes forwards: the extension if there is a stream CRC, then body and footer. Reading goes
 * backwards from the end of the payload, because only the footer tells how long the body is: first
 * the record, then the extension in front of it, then the payload CRC over what remains. The
 * decoded record is what CheckPackageFrame and CheckSetupStream compare with. A missing record
 * footer gives no record, while damage throws PackageDamaged.
 */
#include "package/integrity_record.h"

#include <algorithm>
#include <cstring>

#include "base/little_endian.h"
#include "base/stream_copy.h"
#include "compress/crc32.h"
#include "package/package_damaged.h"

namespace setup {
namespace {

constexpr uint32_t kVersion = 1;
constexpr uint32_t kExtendedVersion = 2;
constexpr size_t kVolumeEntrySize = 12;

[[noreturn]] void Damaged(const char* what) { throw PackageDamaged(what); }

// Reads little-endian fields from the body; running past its end is damage.
class BodyReader {
 public:
  explicit BodyReader(const std::vector<uint8_t>& body) : body_(body) {}
  template <typename T>
  T Get() {
    if (sizeof(T) > Left()) Damaged("integrity record short");
    const T value = ReadLittleEndian<T>(body_.data() + at_);
    at_ += sizeof(T);
    return value;
  }
  uint32_t U32() { return Get<uint32_t>(); }
  size_t Left() const { return body_.size() - at_; }
  const uint8_t* Here() const { return body_.data() + at_; }
  // Does not check by itself: the caller compares count with Left() first, since a cursor past the
  // end would make Left() wrap to a huge number.
  void Skip(size_t count) { at_ += count; }

 private:
  const std::vector<uint8_t>& body_;
  size_t at_ = 0;
};

// Reading uses this too, to rebuild the extension's footer for the payload CRC.
void EncodeFooter(const std::vector<uint8_t>& body, const char (&magic)[8], uint8_t (&footer)[kIntegrityFooterSize]) {
  WriteLittleEndian<uint32_t>(footer, static_cast<uint32_t>(body.size()));
  WriteLittleEndian<uint32_t>(footer + 4, Crc32(body.data(), body.size()));
  std::memcpy(footer + 8, magic, sizeof magic);
}

// Appends the footer of the body that starts at `bodyStart` of `out`.
void AppendFooter(std::vector<uint8_t>& out, const char (&magic)[8], size_t bodyStart = 0) {
  // Only the part from bodyStart is measured, so an extension already in front of it stays out of
  // the body's length and CRC.
  const std::vector<uint8_t> body(out.begin() + static_cast<std::ptrdiff_t>(bodyStart), out.end());
  uint8_t footer[kIntegrityFooterSize];
  EncodeFooter(body, magic, footer);
  out.insert(out.end(), std::begin(footer), std::end(footer));
}

// The body of a footer with `magic` that ends at `end`, within the `room` bytes before it;
// false when no such footer is there. A footer whose body does not fit or fails its CRC is
// damage.
bool ReadFramed(Stream& file, uint64_t end, uint64_t room, const char (&magic)[8], std::vector<uint8_t>& body) {
  uint8_t footer[kIntegrityFooterSize];
  if (room < kIntegrityFooterSize || !file.Seek(end - kIntegrityFooterSize) || !file.ReadExact(footer, sizeof footer))
    return false;
  // Up to here a failure means that there is no record; once the magic fits, each further failure
  // is damage.
  if (std::memcmp(footer + 8, magic, sizeof magic) != 0) return false;
  const uint32_t bodyLength = ReadLittleEndian<uint32_t>(footer);
  // Subtracting from room, already known to hold the footer, cannot wrap, and the limit is applied
  // before body is resized to a length read from the file.
  if (bodyLength > room - kIntegrityFooterSize) Damaged("integrity record larger than the payload");
  body.resize(bodyLength);
  if (!file.Seek(end - kIntegrityFooterSize - bodyLength) || !file.ReadExact(body.data(), body.size()))
    Damaged("integrity record unreadable");
  if (!CrcMatches(ReadLittleEndian<uint32_t>(footer + 4), Crc32(body.data(), body.size())))
    Damaged("integrity record CRC");
  return true;
}

}  // namespace

std::vector<uint8_t> EncodeIntegrityRecord(const IntegrityRecord& record) {
  std::vector<uint8_t> out;
  if (record.StreamCrc) {
    std::vector<uint8_t> extension;
    AppendLittleEndian<uint32_t>(extension, kExtendedVersion);
    AppendLittleEndian<uint32_t>(extension, *record.StreamCrc);
    AppendFooter(extension, kIntegrityExtensionMagic);
    out = std::move(extension);
  }
  // A reader of version 1 counts the extension among the payload bytes.
  const uint32_t payloadCrc = Crc32(out.data(), out.size(), record.PayloadCrc);
  // 0 for version 1; 8 bytes of values and a 16-byte footer put it at 24 for version 2.
  const size_t bodyStart = out.size();
  AppendLittleEndian<uint32_t>(out, kVersion);
  const auto trailer = EncodeTrailer(record.Trailer);
  out.insert(out.end(), trailer.begin(), trailer.end());
  AppendLittleEndian<uint32_t>(out, record.TablesCrc);
  AppendLittleEndian<uint32_t>(out, payloadCrc);
  AppendLittleEndian<uint32_t>(out, record.FileDataCrc);
  AppendLittleEndian<uint32_t>(out, static_cast<uint32_t>(record.Volumes.size()));
  for (const VolumeCheck& volume : record.Volumes) {
    AppendLittleEndian<uint64_t>(out, volume.Size);
    AppendLittleEndian<uint32_t>(out, volume.Crc);
  }
  AppendLittleEndian<uint32_t>(out, static_cast<uint32_t>(record.ContentCrcs.size()));
  for (uint32_t crc : record.ContentCrcs) AppendLittleEndian<uint32_t>(out, crc);
  AppendFooter(out, kIntegrityMagic, bodyStart);
  return out;
}

std::optional<IntegrityRecord> ReadIntegrityRecord(Stream& file, const PackageTrailer& trailer) {
  if (trailer.PayloadLength < kIntegrityFooterSize) return std::nullopt;
  const uint64_t end = uint64_t{trailer.PayloadOffset} + trailer.PayloadLength;
  std::vector<uint8_t> body;
  if (!ReadFramed(file, end, trailer.PayloadLength, kIntegrityMagic, body)) return std::nullopt;

  BodyReader in(body);
  // A version 2 record also has 1 here; its own number stands in the extension.
  if (in.U32() != kVersion) Damaged("integrity record of an unknown version");
  IntegrityRecord record;
  if (in.Left() < kTrailerSize) Damaged("integrity record short");
  uint8_t trailerBytes[kTrailerSize];
  std::memcpy(trailerBytes, in.Here(), kTrailerSize);
  in.Skip(kTrailerSize);
  record.Trailer = DecodeTrailer(trailerBytes);
  record.TablesCrc = in.U32();
  const uint32_t payloadCrc = in.U32();
  record.FileDataCrc = in.U32();
  const uint32_t volumes = in.U32();
  // Dividing what is left avoids a product that could overflow and bounds the resize: 40 bytes
  // left allow at most 3 volumes.
  if (volumes > in.Left() / kVolumeEntrySize) Damaged("integrity record volume count");
  record.Volumes.resize(volumes);
  for (VolumeCheck& volume : record.Volumes) {
    volume.Size = in.Get<uint64_t>();
    volume.Crc = in.U32();
  }
  const uint32_t files = in.U32();
  // The file CRCs must fill the rest of the body exactly. With 10 bytes left, a count of 2 passes
  // the division (10 / 4 = 2), but the remainder of 2 refuses it.
  if (files != in.Left() / 4 || in.Left() % 4 != 0) Damaged("integrity record file count");
  record.ContentCrcs.resize(files);
  for (uint32_t& crc : record.ContentCrcs) crc = in.U32();

  // Bytes in front of the body: the payload proper, and the extension of version 2.
  const uint64_t front = trailer.PayloadLength - kIntegrityFooterSize - body.size();
  std::vector<uint8_t> extension;
  if (ReadFramed(file, trailer.PayloadOffset + front, front, kIntegrityExtensionMagic, extension)) {
    BodyReader values(extension);
    if (values.U32() != kExtendedVersion || values.Left() != 4)
      Damaged("integrity record extension of an unknown version");
    record.StreamCrc = values.U32();
  }
  // Extension body and footer, 8 + 16 = 24 bytes, are kept out of PayloadCrc, so the value read
  // back equals the one given to the encoder.
  const uint64_t extensionBytes = record.StreamCrc ? extension.size() + kIntegrityFooterSize : 0;
  const auto ownCrc = RangeCrc(file, trailer.PayloadOffset, front - extensionBytes);
  if (!ownCrc) Damaged("payload differs from the integrity record");
  record.PayloadCrc = *ownCrc;
  uint32_t frontCrc = *ownCrc;
  // The stored payload CRC runs on over the extension, so the CRC is continued over its body and
  // rebuilt footer, in file order, without reading them again.
  if (record.StreamCrc) {
    uint8_t footer[kIntegrityFooterSize];
    EncodeFooter(extension, kIntegrityExtensionMagic, footer);
    frontCrc = Crc32(footer, sizeof footer, Crc32(extension.data(), extension.size(), frontCrc));
  }
  if (!CrcMatches(payloadCrc, frontCrc)) Damaged("payload differs from the integrity record");
  return record;
}

// Goes from the general to the strict: the tables, then the fields both kinds of package must
// keep, then all trailer bytes, before which an uninstaller returns.
void CheckPackageFrame(const IntegrityRecord& record, const PackageTrailer& actual, uint32_t tablesCrc) {
  const PackageTrailer& made = record.Trailer;
  if (!CrcMatches(record.TablesCrc, tablesCrc)) Damaged("tables differ from the integrity record");
  if (actual.SectionCount != made.SectionCount || actual.FileCount != made.FileCount ||
      actual.StreamLength != made.StreamLength || actual.PayloadLength != made.PayloadLength ||
      record.ContentCrcs.size() != static_cast<uint64_t>(made.FileCount))
    Damaged("trailer differs from the integrity record");
  if (actual.Marker == kUninstallMarker) return;
  if (EncodeTrailer(actual) != EncodeTrailer(made)) Damaged("trailer differs from the integrity record");
}

void CheckSetupStream(const IntegrityRecord& record, const uint8_t* stream, size_t size) {
  if (record.StreamCrc && !CrcMatches(*record.StreamCrc, Crc32(stream, size)))
    Damaged("setup stream differs from the integrity record");
}

// The CRC of each piece is carried into the next, so the piece size does not affect the result.
// The stream is left behind the last byte read, so a caller that goes on reading must seek.
std::optional<uint32_t> RangeCrc(Stream& stream, uint64_t offset, uint64_t length, const MessagePump& pump) {
  if (!stream.Seek(offset)) return std::nullopt;
  // A length of 0 makes an empty buffer, but the loop does not run then and the result is 0.
  std::vector<uint8_t> buffer(static_cast<size_t>(std::min<uint64_t>(length, kCopyPieceSize)));
  uint32_t crc = 0;
  for (uint64_t left = length; left > 0;) {
    const size_t piece = static_cast<size_t>(std::min<uint64_t>(left, buffer.size()));
    if (!stream.ReadExact(buffer.data(), piece)) return std::nullopt;
    crc = Crc32(buffer.data(), piece, crc);
    left -= piece;
    if (pump) pump();
  }
  return crc;
}

}  // namespace setup
