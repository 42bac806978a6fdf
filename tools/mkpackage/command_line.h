#pragma once
// The mkpackage command: project file in, package (or setup.exe with a launcher front) out.

#include <filesystem>
#include <ostream>
#include <vector>

namespace setup::builder {

// What the command learns from where it runs.
struct MkpackageSurroundings {
  // A setup.exe without --launcher and --runtime takes them from the first that holds both.
  std::vector<std::filesystem::path> programFolders;
  // `err` is a terminal: a long build shows its progress there (unless --quiet).
  bool errIsTerminal = false;
};

// Returns the process exit code: 0 built (or --help, --version), 1 for every refused project
// or argument, with the reason on `err`.
int RunMkpackage(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                 const MkpackageSurroundings& surroundings = {});

}  // namespace setup::builder
