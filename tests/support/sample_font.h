#pragma once
// The demo product's own small font (samples/demo/payload/DemoSymbols.ttf): a family that no
// system has installed, so a test can tell that a run loaded it.

#include <cstdint>
#include <vector>

namespace test_support {

inline constexpr char kSampleFontFamily[] = "Demo Product Symbols";

// The font file's bytes; empty when the source tree cannot be read.
std::vector<uint8_t> SampleFontBytes();

}  // namespace test_support
