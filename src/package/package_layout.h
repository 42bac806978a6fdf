#pragma once
// The fixed byte layout of a package: the 50-byte trailer at the end of the file and the
// section types. Shared by the runtime's reader, the uninstaller assembly, the launcher and
// the builder, so all of them agree byte for byte. The records of the main-section lists are
// in record_fields.h, the names of the files a package makes in file_names.h.

#include <array>
#include <cstddef>
#include <cstdint>

namespace setup {

inline constexpr size_t kTrailerSize = 50;
inline constexpr uint8_t kSetupMarker = 0x59;
inline constexpr uint8_t kUninstallMarker = 0xAD;

struct PackageTrailer {
  uint8_t SectionCount = 0;
  int64_t FileCount = 0;
  int64_t StreamOffset = 0;
  int64_t StreamLength = 0;
  int64_t FileDataOffset = 0;  // A
  int64_t FileDataLength = 0;  // B; A + B is where the FileSizeTable starts
  uint8_t Marker = kSetupMarker;
  uint32_t PayloadLength = 0;
  uint32_t PayloadOffset = 0;
};

std::array<uint8_t, kTrailerSize> EncodeTrailer(const PackageTrailer& trailer);
PackageTrailer DecodeTrailer(const uint8_t (&bytes)[kTrailerSize]);

// Image sections are kept in memory for the wizard; every other type becomes the numbered
// temporary file of its type (NumberedTempFileName).
inline constexpr uint8_t kImageSectionTypes[] = {4, 5, 7, 8};
bool IsImageSectionType(uint8_t type);

// The section types that steps find by type: the images among them in memory, the others as
// numbered temporary files.
namespace section {
inline constexpr uint8_t SplashBitmap = 3;
inline constexpr uint8_t BannerImage = 4;
inline constexpr uint8_t SideImage = 5;
inline constexpr uint8_t BackgroundBitmap = 6;
inline constexpr uint8_t PageImage7 = 7;
inline constexpr uint8_t PageImage8 = 8;
inline constexpr uint8_t LicenseDocument = 15;
inline constexpr uint8_t InfoDocument = 16;
inline constexpr uint8_t LauncherImage = 17;
// Present when the package has an integrity record (see integrity_record.h).
inline constexpr uint8_t IntegrityMarker = 9;
}  // namespace section

}  // namespace setup
