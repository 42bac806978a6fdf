#include "package/package_layout.h"

#include <algorithm>

#include "base/little_endian.h"

namespace setup {
namespace {

// The trailer's fields lie one after the other, so each read or write moves on past its field.
template <typename T>
void Put(uint8_t*& out, T value) {
  WriteLittleEndian(out, value);
  out += sizeof(T);
}

template <typename T>
T Get(const uint8_t*& in) {
  const T value = ReadLittleEndian<T>(in);
  in += sizeof(T);
  return value;
}

}  // namespace

std::array<uint8_t, kTrailerSize> EncodeTrailer(const PackageTrailer& t) {
  std::array<uint8_t, kTrailerSize> bytes{};
  uint8_t* out = bytes.data();
  // The widths fill the array exactly: 1 + 5 * 8 + 1 + 4 + 4 = 50. A further field needs a larger
  // kTrailerSize, or Put writes past the end.
  Put(out, t.SectionCount);
  Put(out, t.FileCount);
  Put(out, t.StreamOffset);
  Put(out, t.StreamLength);
  Put(out, t.FileDataOffset);
  Put(out, t.FileDataLength);
  Put(out, t.Marker);
  Put(out, t.PayloadLength);
  Put(out, t.PayloadOffset);
  return bytes;
}

PackageTrailer DecodeTrailer(const uint8_t (&bytes)[kTrailerSize]) {
  const uint8_t* in = bytes;
  PackageTrailer t;
  t.SectionCount = Get<uint8_t>(in);
  t.FileCount = Get<int64_t>(in);
  t.StreamOffset = Get<int64_t>(in);
  t.StreamLength = Get<int64_t>(in);
  t.FileDataOffset = Get<int64_t>(in);
  t.FileDataLength = Get<int64_t>(in);
  // Follows one byte and five 8-byte fields, so the marker is byte 41.
  t.Marker = Get<uint8_t>(in);
  t.PayloadLength = Get<uint32_t>(in);
  t.PayloadOffset = Get<uint32_t>(in);
  return t;
}

bool IsImageSectionType(uint8_t type) {
  return std::find(std::begin(kImageSectionTypes), std::end(kImageSectionTypes), type) != std::end(kImageSectionTypes);
}

}  // namespace setup
