#pragma once
// The mkpackage command: project file in, package (or setup.exe with a launcher front) out.

#include <ostream>

namespace setup::builder {

// Returns the process exit code: 0 built (or --help, --version), 1 for every refused project
// or argument, with the reason on `err`.
int RunMkpackage(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace setup::builder
