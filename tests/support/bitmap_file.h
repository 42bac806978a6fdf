#pragma once
// Bitmap files as a package carries them (24 bits, bottom-up), made in memory for tests.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace test_support {

// Pixel (x, y) of the picture, y counted from the top, is `color(x, y)`.
std::vector<uint8_t> BitmapFile(int width, int height, const std::function<COLORREF(int x, int y)>& color);

}  // namespace test_support
