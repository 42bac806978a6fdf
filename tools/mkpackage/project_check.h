#pragma once
// Everything the package format or the runtime cannot carry is refused before any byte is
// written, with the item named as the project file names it.

#include "package_project.h"

namespace setup::builder {

inline constexpr uint32_t kMinDictionarySize = 1u << 12;
inline constexpr uint32_t kMaxDictionarySize = 32u << 20;  // what the runtime's decoder accepts
inline constexpr size_t kMaxSections = 254;                // SectionCount is one byte, main section included

// Throws BuildError.
void CheckProject(const PackageProject& project);

// Section 17 holds the launcher image for the uninstaller; the front's image is used when the
// project gives none.
bool NeedsLauncherSection(const PackageProject& project);

}  // namespace setup::builder
