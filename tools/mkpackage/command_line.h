#pragma once
// The mkpackage command: project file in, package (or setup.exe with a launcher front) out.

#include <ostream>

namespace setup::builder {

// Returns the process exit code: 0 built, 1 refused (message on `err`), CLI11's code for a
// malformed command line.
int RunMkpackage(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace setup::builder
