#pragma once
// `mkpackage inspect`, `mkpackage extract` and `mkpackage verify`: a look into a finished
// setup.exe (or bare package, or Uninstall.exe) from any builder that follows the layout,
// without running it. Exit codes: 0 intact, 2 damaged (or, for extract, a file that would
// land outside the folder), 1 a refused command line or a file that cannot be read.

#include <ostream>

namespace setup::builder {

int RunInspect(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
int RunExtract(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
int RunVerify(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace setup::builder
