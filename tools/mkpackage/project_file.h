#pragma once
// Reads a JSON project file (schema: README.md) into a PackageProject. Every error names the
// field, as a path like "files[2].source", and says why it was refused.

#include <string>

#include "json_fields.h"
#include "package_project.h"

namespace setup::builder {

// Paths inside the project are relative to `baseFolder`.
PackageProject ParseProject(const std::string& jsonText, const std::string& baseFolder);
PackageProject ReadProjectFile(const std::string& path);

}  // namespace setup::builder
