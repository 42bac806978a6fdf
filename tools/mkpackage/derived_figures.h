#pragma once
// Figures the builder works out for a project that does not give them.

#include <cstdint>

#include "package_project.h"

namespace setup::builder {

// The progress steps the installation takes for this package: one per file, registry
// entry, font, shortcut, INI entry and server registration, one for the uninstaller, and
// one per setup program of either stage.
int64_t InstallationSteps(const PackageProject& project);

// The bytes the files take once installed.
uint64_t PayloadBytes(const PackageProject& project);

}  // namespace setup::builder
