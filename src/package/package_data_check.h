#pragma once
// The check of a package's file data against its integrity record, before anything is
// installed: the FileDataRegion, every continuation volume present, and the file-size table
// against the sizes the record names. A volume that is not present yet is checked when it is
// opened (CheckVolume). All of it throws PackageDamaged.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/message_pump.h"
#include "base/stream.h"
#include "package/package.h"

namespace setup {

// Opens continuation volume `number` (2, 3, ...); null when it is not there.
using VolumeSource = std::function<std::unique_ptr<Stream>(int number)>;

// Without a record nothing is checked but the solid stream's frame (CheckSolidStream); for
// an uninstaller (which carries no file data), nothing at all.
// `volumeLayout`: the file data is split file by file (setting 34 not set), so the size
// table must add up to the region and the volumes.
void CheckPackageData(const SetupPackage& package, Stream& packageFile, bool volumeLayout,
                      const VolumeSource& openVolume, const MessagePump& pump = {});

// The solid stream decoded once, without its files' bytes going anywhere: every file's count
// is 0 or more and the stream ends where the last file (of setting 67's number) ends. A
// record's CRCs vouch for a stream the builder wrote; this is for a package without one.
void CheckSolidStream(const SetupPackage& package, Stream& packageFile, const MessagePump& pump = {});

// A continuation volume against the record, when it is opened; the stream is left at 0.
// `number` past the volumes the record names is damage: that volume was never made.
void CheckVolume(const SetupPackage& package, int number, Stream& volume, const MessagePump& pump = {});

// Whether the record says volume `number` exists (always true without a record).
bool VolumeWasMade(const SetupPackage& package, int number);

}  // namespace setup
