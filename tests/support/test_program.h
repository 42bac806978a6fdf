#pragma once

#include <string>

namespace test_support {

// The folder of the running test program, where the build put it, without a trailing
// backslash: a Z: path, the same folder in every Wine prefix.
std::string ProgramFolder();

}  // namespace test_support
