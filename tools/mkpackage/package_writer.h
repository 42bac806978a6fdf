#pragma once
// Writes a project as a package: [launcher image][LauncherPayload][SetupStream]
// [FileDataRegion][FileSizeTable][SectionTypeTable][trailer], so that a launcher executable
// with the rest appended is a complete setup.exe.

#include <cstdint>
#include <string>
#include <vector>

#include "output_streams.h"
#include "package/package_layout.h"
#include "package_project.h"
#include "signing.h"

namespace setup::builder {

struct PackageSummary {
  PackageTrailer trailer;
  std::vector<int64_t> fileSizeTable;
  std::vector<uint8_t> sectionTypeTable;
  int continuationVolumes = 0;
  uint64_t packageSize = 0;
};

// Writes from position 0 of `out`; continuation volumes go through `openVolume`. Throws
// BuildError; the streams then hold partial data, which the caller discards.
PackageSummary WritePackage(const PackageProject& project, Stream& out, const VolumeOpener& openVolume = {});

// The package file and its continuation volumes beside it. Each is written under a temporary
// name and renamed only after all were written (and the package signed, when `signing` asks
// for it), so a failed build or signing leaves nothing behind.
PackageSummary BuildPackageFile(const PackageProject& project, const std::string& outputPath,
                                const SigningOptions& signing = {});

}  // namespace setup::builder
