#pragma once
// What `mkpackage inspect` shows of a package, as JSON (`--json`) or as text: settings by name,
// languages, sections, files with size, destination, mode and time, the lists, and the verdict
// of the checks. Texts are shown in UTF-8, path macros as the project's folder names.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "package_contents.h"

namespace setup::builder {

using ReportJson = nlohmann::ordered_json;

struct PackageVerdict {
  bool intact = false;
  std::string reason;  // why not
};

// `opened` is null when the package could not be read at all; `fileSizes` holds the sizes
// decoded so far.
ReportJson PackageReport(const std::string& path, const OpenedPackage* opened, const std::vector<uint64_t>& fileSizes,
                         const PackageVerdict& verdict);
std::string ReportText(const ReportJson& report);

// "2026-01-01T00:00:00Z" for a FILETIME.
std::string FileTimeText(int64_t fileTime);

}  // namespace setup::builder
