/*
 * Compares a setup package's file data with its integrity record or, without one, decodes the
 * solid stream to see that its frame holds. CheckPackageData chooses between these and runs the
 * cheap sum of sizes before the CRC that reads the whole region. Volumes go through CheckVolume,
 * which also works by itself for one opened later. The checks seek the package file to their own
 * offsets and do not restore its position.
 */
#include "package/package_data_check.h"

#include <algorithm>
#include <vector>

#include "compress/block_reader.h"
#include "compress/crc32.h"
#include "package/file_content.h"
#include "package/setting_index.h"

namespace setup {
namespace {

[[noreturn]] void Damaged(const char* what) { throw PackageDamaged(what); }

constexpr uint32_t kSkipPieceSize = 64 * 1024;

// Also guards the uses of package.Integrity in the volume functions, which read it without a
// further test.
bool Checked(const SetupPackage& package) { return package.Integrity && package.Trailer.Marker == kSetupMarker; }

// The size table as the extraction reads it (low 32 bits of each entry) must account for
// exactly the bytes of the region and the volumes.
void CheckSizeTable(const SetupPackage& package) {
  // The sums need 64 bits, since two entries of 3000000000 already exceed 32.
  uint64_t needed = 0;
  for (int64_t size : package.FileSizeTable) needed += static_cast<uint32_t>(size);
  uint64_t held = static_cast<uint64_t>(package.Trailer.FileDataLength);
  for (const VolumeCheck& volume : package.Integrity->Volumes) held += volume.Size;
  if (needed != held) Damaged("file sizes do not add up to the file data");
}

}  // namespace

bool VolumeWasMade(const SetupPackage& package, int number) {
  // Volumes[0] is volume 2, so with three entries the numbers 2 to 4 pass.
  return !Checked(package) || (number >= 2 && static_cast<size_t>(number - 2) < package.Integrity->Volumes.size());
}

void CheckVolume(const SetupPackage& package, int number, Stream& volume, const MessagePump& pump) {
  if (!Checked(package)) return;
  if (!VolumeWasMade(package, number)) Damaged("a volume the package was never made with");
  const VolumeCheck& made = package.Integrity->Volumes[static_cast<size_t>(number - 2)];
  // A wrong size skips the reading and ends in the same damage as a wrong CRC.
  const auto crc = volume.Size() == made.Size ? RangeCrc(volume, 0, made.Size, pump) : std::nullopt;
  if (!crc || !CrcMatches(made.Crc, *crc)) Damaged("continuation volume differs from the integrity record");
  volume.Seek(0);
}

void CheckSolidStream(const SetupPackage& package, Stream& packageFile, const MessagePump& pump) {
  const int32_t files = package.Tables.Settings.OptionInt(setting::FileCount);
  if (files <= 0) return;
  if (!packageFile.Seek(static_cast<uint64_t>(package.Trailer.FileDataOffset))) Damaged("file data unreadable");
  TCompressedBlockReader reader(packageFile, TLZMADecompressor::Create);
  std::vector<uint8_t> buffer(kSkipPieceSize);
  for (int32_t i = 0; i < files; ++i) {
    // Each file's content must be read to its end before the next count can be found, as nothing
    // else marks where a file starts. A count of 0 is an empty file and skips the inner loop.
    const std::optional<uint32_t> count = ReadContentCount(reader);
    if (!count) Damaged("a file's size in the solid stream is unreadable or negative");
    for (uint32_t left = *count; left > 0;) {
      const auto piece = std::min<uint32_t>(left, kSkipPieceSize);
      if (!reader.ReadExact(buffer.data(), piece)) Damaged("the solid stream ends inside a file");
      left -= piece;
      if (pump) pump();
    }
  }
  // Leftover data means that the number of files or a count does not fit the stream.
  if (!reader.AtEnd()) Damaged("the solid stream goes on past its last file");
}

void CheckPackageData(const SetupPackage& package, Stream& packageFile, bool volumeLayout,
                      const VolumeSource& openVolume, const MessagePump& pump) {
  if (package.Trailer.Marker != kSetupMarker) return;
  if (!package.Integrity) {
    if (!volumeLayout) CheckSolidStream(package, packageFile, pump);
    return;
  }
  const PackageTrailer& t = package.Trailer;
  if (volumeLayout) CheckSizeTable(package);
  const auto crc =
      RangeCrc(packageFile, static_cast<uint64_t>(t.FileDataOffset), static_cast<uint64_t>(t.FileDataLength), pump);
  if (!crc || !CrcMatches(package.Integrity->FileDataCrc, *crc)) Damaged("file data differs from the integrity record");
  for (size_t i = 0; i < package.Integrity->Volumes.size(); ++i) {
    const int number = static_cast<int>(i) + 2;
    // A volume that is absent, or no source at all, is passed over here without an error.
    if (std::unique_ptr<Stream> volume = openVolume ? openVolume(number) : nullptr)
      CheckVolume(package, number, *volume, pump);
  }
}

}  // namespace setup
