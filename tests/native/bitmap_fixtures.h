#pragma once
// Bitmap files for the tests of the bitmap-file checks and the fuzzer's seed corpus.

#include <cstdint>
#include <vector>

namespace setup::test {

// A bottom-up bitmap file (top-down for a negative height) of `bitCount` bits per pixel, with
// a full colour table for 8 bits or less.
std::vector<uint8_t> BitmapFile(int32_t width, int32_t height, uint16_t bitCount);

}  // namespace setup::test
