#pragma once
// The FileDataRegion in either layout: one block for all files (solid), or one block per file
// with the concatenated blocks split over the package and continuation volumes.

#include <cstdint>
#include <vector>

#include "file_source.h"
#include "output_streams.h"
#include "package_project.h"

namespace setup::builder {

struct FileDataResult {
  uint64_t regionLength = 0;          // B: the bytes that lie in the package
  std::vector<int64_t> sizeTable;     // one entry per file
  std::vector<uint32_t> contentCrcs;  // CRC-32 of each file's bytes
  int continuationVolumes = 0;
};

// Writes at the package's current position. Throws BuildError on any failure.
FileDataResult WriteFileData(const PackageProject& project, const std::vector<ResolvedFile>& files,
                             LimitedStream& package, const VolumeOpener& openVolume);

}  // namespace setup::builder
