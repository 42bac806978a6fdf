#include "package/package_layout.h"

#include <algorithm>

namespace setup {
namespace {

template <typename T>
void Put(uint8_t*& out, T value) {
  for (size_t i = 0; i < sizeof(T); ++i) *out++ = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
}

template <typename T>
T Get(const uint8_t*& in) {
  uint64_t value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<uint64_t>(*in++) << (8 * i);
  return static_cast<T>(value);
}

}  // namespace

std::array<uint8_t, kTrailerSize> EncodeTrailer(const PackageTrailer& t) {
  std::array<uint8_t, kTrailerSize> bytes{};
  uint8_t* out = bytes.data();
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
  t.Marker = Get<uint8_t>(in);
  t.PayloadLength = Get<uint32_t>(in);
  t.PayloadOffset = Get<uint32_t>(in);
  return t;
}

bool IsImageSectionType(uint8_t type) {
  return std::find(std::begin(kImageSectionTypes), std::end(kImageSectionTypes), type) !=
         std::end(kImageSectionTypes);
}

}  // namespace setup
