#pragma once
// The tests' own small font (tests/data/test-symbols.ttf, the family "Setup Test Symbols"),
// which nothing else installs, so whether a run loaded it depends on that run alone.

#include <cstdint>
#include <vector>

namespace test_support {

// The font file's bytes; empty when the source tree cannot be read.
std::vector<uint8_t> TestFontBytes();

}  // namespace test_support
