#pragma once
// Case folding that touches only the ASCII letters, for comparisons that must not depend on
// the code page (command-line switches, folder prefixes, drive letters).

#include <string>

namespace setup {

// a to z become A to Z; every other byte stays as it is.
std::string AsciiUpperCase(std::string text);

}  // namespace setup
