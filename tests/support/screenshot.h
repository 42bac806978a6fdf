#pragma once
// Photographs of windows as PNG files, so a person can look at what the user saw in a test or
// the demo run; the window may belong to another process.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

struct Image {
  int Width = 0, Height = 0;
  std::vector<uint32_t> Pixels;  // 0x00RRGGBB, rows top to bottom
};

// The window with its frame as it is on the screen now.
Image CaptureWindow(HWND hwnd);

bool SavePng(const std::string& path, const Image& image);

}  // namespace test_support
