#pragma once
// "mkpackage init FOLDER": a starting project for the files of a folder that builds as it is
// and that a packager then edits.

#include <string>

namespace setup::builder {

// Writes `projectPath` (never over an existing file); the project's paths are relative to
// its own folder. Throws BuildError.
void WriteStartingProject(const std::string& folder, const std::string& projectPath);

}  // namespace setup::builder
