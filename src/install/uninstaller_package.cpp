#include "install/uninstaller_package.h"

#include "base/stream_copy.h"

namespace setup {
namespace {

// SectionCount and FileCount: the part of the old trailer that travels with the tables.
constexpr uint64_t kTrailerHeadSize = 9;

bool CopyRegion(Stream& target, Stream& source, uint64_t offset, uint64_t length, const MessagePump& pump) {
  return source.Seek(offset) && CopyStreamPart(target, source, length, pump) == length;
}

}  // namespace

bool AssembleUninstaller(Stream& target, Stream& launcherImage, Stream& packageFile, const PackageTrailer& trailer,
                         const MessagePump& pump) {
  const uint64_t launcherSize = launcherImage.Size();
  // The trailer stores where the payload copy begins in 32 bits.
  if (launcherSize > UINT32_MAX) return false;
  if (!CopyRegion(target, launcherImage, 0, launcherSize, pump)) return false;
  if (!CopyRegion(target, packageFile, trailer.PayloadOffset, trailer.PayloadLength, pump)) return false;

  const uint64_t streamOffset = target.Position();
  const uint64_t streamLength = static_cast<uint64_t>(trailer.StreamLength);
  if (!CopyRegion(target, packageFile, static_cast<uint64_t>(trailer.StreamOffset), streamLength, pump)) return false;

  const uint64_t fileDataOffset = target.Position();
  // The tables and the head of the old trailer, found from the package's own end so that a
  // signature behind it stays out of the uninstaller.
  const uint64_t tail = static_cast<uint32_t>(trailer.FileCount) * uint64_t{8} + trailer.SectionCount + kTrailerSize;
  uint64_t packageSize = 0;
  try {
    packageSize = PackageEndOf(packageFile);
  } catch (const PackageDamaged&) {
    return false;
  }
  if (tail > packageSize) return false;
  if (!CopyRegion(target, packageFile, packageSize - tail, tail - (kTrailerSize - kTrailerHeadSize), pump))
    return false;

  PackageTrailer uninstaller = trailer;
  uninstaller.StreamOffset = static_cast<int64_t>(streamOffset);
  uninstaller.FileDataOffset = static_cast<int64_t>(fileDataOffset);
  uninstaller.FileDataLength = 0;
  uninstaller.Marker = kUninstallMarker;
  uninstaller.PayloadOffset = static_cast<uint32_t>(launcherSize);
  const auto encoded = EncodeTrailer(uninstaller);
  return target.WriteAll(encoded.data() + kTrailerHeadSize, encoded.size() - kTrailerHeadSize);
}

}  // namespace setup
