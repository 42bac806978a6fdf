#pragma once
// The mkpackage command: project file in, package (or setup.exe with a launcher front) out.

#include <filesystem>
#include <ostream>
#include <vector>

namespace setup::builder {

// Returns the process exit code: 0 built (or --help, --version), 1 for every refused project
// or argument, with the reason on `err`. A setup.exe without --launcher and --runtime takes
// them from the first of `programFolders` that holds both.
int RunMkpackage(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                 const std::vector<std::filesystem::path>& programFolders = {});

}  // namespace setup::builder
