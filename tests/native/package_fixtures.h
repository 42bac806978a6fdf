#pragma once
// Packages for the reader's tests and the committed corpus: a few good projects made with the
// builder, and the table of damage applied to their bytes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "package/package.h"
#include "package_project.h"

namespace setup::test {

using Bytes = std::vector<uint8_t>;

struct GoodPackage {
  std::string name;  // file name in the corpus: good-<name>.pkg
  builder::PackageProject project;
};
// Projects covering both layouts, stored and compressed setup streams, one section only, and
// the uninstaller marker.
std::vector<GoodPackage> GoodPackages();
Bytes BuildBytes(const builder::PackageProject& project);

struct DamageCase {
  std::string name;  // file name in the corpus: bad-<name>.pkg
  std::function<Bytes(Bytes)> damage;
};
// Named damage of a good package; every case must read as damaged.
std::vector<DamageCase> DamageCases();

// Rebuilds the setup stream after `edit` changed its decompressed content (all sections with
// their length words), moving the regions behind it and fixing the trailer.
Bytes RepackSetupStream(const Bytes& package, const std::function<void(Bytes&)>& edit);
// The same for one string of the main section (setting i is string i).
Bytes ReplaceMainSectionString(const Bytes& package, size_t stringIndex, const std::string& value);
// Rewrites the package's integrity record (when it has one) for its trailer, tables and
// setup stream as they stand, so that an edit is seen by the check it aims at rather than by the record.
Bytes ResealIntegrityRecord(Bytes package);
// The package as a builder without integrity records would have made it.
Bytes WithoutIntegrityRecord(const Bytes& package);

PackageTrailer TrailerOf(const Bytes& package);
// The package with its trailer changed by `edit`, nothing else moved.
Bytes WithTrailer(Bytes package, const std::function<void(PackageTrailer&)>& edit);

// The front of a setup file as far as signing sees it: PE headers and nothing else.
Bytes MinimalPeImage();
// The file as signing leaves it: zero bytes up to an 8-byte boundary, then a certificate table
// of `tableSize` bytes named by the PE image's security directory.
Bytes Signed(Bytes setupFile, uint32_t tableSize);
Bytes WithSecurityEntry(Bytes file, uint32_t offset, uint32_t size);
// A signed setup file (MinimalPeImage front, `payloadSize` payload bytes) of the full project.
Bytes SignedSetupFile(size_t payloadSize);

// Runs the runtime's whole reading of a package; false when it reads as damaged.
bool ReadsCleanly(const Bytes& package, SetupPackage* result = nullptr);

}  // namespace setup::test
