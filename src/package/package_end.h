#pragma once
// Where a package ends inside its file. Signing a setup.exe appends an Authenticode certificate
// table to it (after zero bytes up to an 8-byte boundary) and names that table in the PE image's
// security directory, so the package's trailer then lies in front of the table, not at the end
// of the file. Header-only and free of the C++ library: the launcher uses the same functions as
// every other reader of a package.

#include <cstdint>

#include "package/package_layout.h"

namespace setup {

struct PackageEnd {
  uint64_t TableStart = 0;  // where a certificate table begins, or the file's end
  uint64_t ZeroRun = 0;     // zero bytes right before TableStart that may be padding (at most 7)
  bool Damaged = false;     // a security directory entry outside the file or not at its end
};

namespace package_end_detail {
inline uint32_t Le32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace package_end_detail

// `readAt(offset, buffer, count)` reads exactly `count` bytes at `offset` or returns false. A
// file that is no PE image, or one without a certificate table, ends at `fileSize`.
template <typename ReadAt>
PackageEnd FindPackageEnd(uint64_t fileSize, ReadAt&& readAt) {
  using namespace package_end_detail;
  const PackageEnd unsigned_{fileSize, 0, false};
  uint8_t dos[64];
  if (fileSize < sizeof dos || !readAt(0, dos, sizeof dos) || dos[0] != 'M' || dos[1] != 'Z') return unsigned_;
  const uint64_t pe = Le32(dos + 0x3C);
  uint8_t headers[26];  // signature, file header, the optional header's magic
  if (pe > fileSize || sizeof headers > fileSize - pe || !readAt(pe, headers, sizeof headers) || headers[0] != 'P' ||
      headers[1] != 'E' || headers[2] != 0 || headers[3] != 0)
    return unsigned_;
  const uint64_t optional = pe + 24;
  const uint16_t optionalSize = Le16(headers + 20);
  const uint16_t magic = Le16(headers + 24);
  const uint64_t directories = magic == 0x10b ? 96 : magic == 0x20b ? 112 : 0;
  constexpr uint64_t kSecurity = 4, kEntry = 8;
  if (directories == 0 || directories + (kSecurity + 1) * kEntry > optionalSize) return unsigned_;
  uint8_t count[4], entry[kEntry];
  if (!readAt(optional + directories - 4, count, sizeof count) || Le32(count) <= kSecurity ||
      !readAt(optional + directories + kSecurity * kEntry, entry, sizeof entry))
    return unsigned_;
  const uint64_t offset = Le32(entry), size = Le32(entry + 4);
  if (offset == 0 && size == 0) return unsigned_;
  // Anything else than a table that ends the file would lie inside the package or outside it.
  if (size == 0 || offset < kTrailerSize || offset > fileSize || size != fileSize - offset) return {0, 0, true};
  PackageEnd end{offset, 0, false};
  uint8_t before[7];
  if (readAt(offset - sizeof before, before, sizeof before))
    while (end.ZeroRun < sizeof before && before[sizeof before - 1 - end.ZeroRun] == 0) ++end.ZeroRun;
  return end;
}

// The trailer read at `end` - 50 belongs to a package ending at `end`: its tables (which end
// where the trailer begins) start at FileDataOffset + FileDataLength. Used to tell the
// package's last bytes from the padding in front of a certificate table.
inline bool TrailerEndsAt(const PackageTrailer& t, uint64_t end) {
  if (end < kTrailerSize || t.FileDataOffset < 0 || t.FileDataLength < 0 || t.FileCount < 0 ||
      t.FileDataOffset > INT32_MAX || t.FileDataLength > INT32_MAX || t.FileCount > INT32_MAX)
    return false;
  return static_cast<uint64_t>(t.FileDataOffset) + static_cast<uint64_t>(t.FileDataLength) +
             static_cast<uint64_t>(t.FileCount) * 8 + t.SectionCount + kTrailerSize ==
         end;
}

// The end of the package: TableStart, or up to ZeroRun bytes before it, whichever has a
// trailer (read by `readTrailer(end, trailer)`) that fits there; TableStart when none does,
// so the reader's own checks then name the damage.
template <typename ReadTrailer>
uint64_t ResolvePackageEnd(const PackageEnd& found, ReadTrailer&& readTrailer) {
  for (uint64_t padding = 0; padding <= found.ZeroRun; ++padding) {
    PackageTrailer trailer;
    if (readTrailer(found.TableStart - padding, trailer) && TrailerEndsAt(trailer, found.TableStart - padding))
      return found.TableStart - padding;
  }
  return found.TableStart;
}

}  // namespace setup
