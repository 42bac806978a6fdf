/*
 * Finds the integrity record at the end of a package's payload, checks it and returns its values.
 * The footer is read first and gives the length and CRC of the body that ends right in front of
 * it. BodyReader then decodes the body in stored order, so the reads must keep their sequence. A
 * missing footer gives an empty result, while a record that contradicts itself or the payload
 * throws PackageDamaged.
 */
#include "version1_integrity_reader.h"

#include <cstring>
#include <vector>

#include "base/little_endian.h"
#include "compress/crc32.h"
#include "package/package_damaged.h"

namespace setup::test {
namespace {

// Eight bytes of size and four of CRC, as the volume loop reads them.
constexpr size_t kVolumeEntrySize = 12;

[[noreturn]] void Damaged(const char* what) { throw PackageDamaged(what); }

// Keeps a reference, so the body must outlive the reader. Left() relies on the position never
// passing the end.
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
  // Unlike Get, this does not check the count; the caller compares it with Left() first.
  void Skip(size_t count) { at_ += count; }

 private:
  const std::vector<uint8_t>& body_;
  size_t at_ = 0;
};

}  // namespace

std::optional<IntegrityRecord> ReadVersion1IntegrityRecord(Stream& file, const PackageTrailer& trailer) {
  if (trailer.PayloadLength < kIntegrityFooterSize) return std::nullopt;
  const uint64_t end = uint64_t{trailer.PayloadOffset} + trailer.PayloadLength;
  uint8_t footer[kIntegrityFooterSize];
  if (!file.Seek(end - kIntegrityFooterSize) || !file.ReadExact(footer, sizeof footer)) return std::nullopt;
  if (std::memcmp(footer + 8, kIntegrityMagic, sizeof kIntegrityMagic) != 0) return std::nullopt;

  const uint32_t bodyLength = ReadLittleEndian<uint32_t>(footer);
  // This bound also keeps the later subtractions of the body length from wrapping.
  if (bodyLength > trailer.PayloadLength - kIntegrityFooterSize) Damaged("integrity record larger than the payload");
  std::vector<uint8_t> body(bodyLength);
  if (!file.Seek(end - kIntegrityFooterSize - bodyLength) || !file.ReadExact(body.data(), body.size()))
    Damaged("integrity record unreadable");
  if (!CrcMatches(ReadLittleEndian<uint32_t>(footer + 4), Crc32(body.data(), body.size())))
    Damaged("integrity record CRC");

  BodyReader in(body);
  if (in.U32() != 1) Damaged("integrity record of an unknown version");
  IntegrityRecord record;
  if (in.Left() < kTrailerSize) Damaged("integrity record short");
  uint8_t trailerBytes[kTrailerSize];
  std::memcpy(trailerBytes, in.Here(), kTrailerSize);
  in.Skip(kTrailerSize);
  record.Trailer = DecodeTrailer(trailerBytes);
  record.TablesCrc = in.U32();
  record.PayloadCrc = in.U32();
  record.FileDataCrc = in.U32();
  const uint32_t volumes = in.U32();
  // Dividing avoids an overflowing product and limits the resize: 30 bytes left allow at most 2
  // volumes.
  if (volumes > in.Left() / kVolumeEntrySize) Damaged("integrity record volume count");
  record.Volumes.resize(volumes);
  for (VolumeCheck& volume : record.Volumes) {
    volume.Size = in.Get<uint64_t>();
    volume.Crc = in.U32();
  }
  const uint32_t files = in.U32();
  // The CRCs must fill the rest exactly: a count of 3 needs 12 bytes left, and 13 are refused.
  if (files != in.Left() / 4 || in.Left() % 4 != 0) Damaged("integrity record file count");
  record.ContentCrcs.resize(files);
  for (uint32_t& crc : record.ContentCrcs) crc = in.U32();

  const uint64_t payloadBytes = trailer.PayloadLength - kIntegrityFooterSize - bodyLength;
  const auto payloadCrc = RangeCrc(file, trailer.PayloadOffset, payloadBytes);
  if (!payloadCrc || !CrcMatches(record.PayloadCrc, *payloadCrc)) Damaged("payload differs from the integrity record");
  return record;
}

}  // namespace setup::test
