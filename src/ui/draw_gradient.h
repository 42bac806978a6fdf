#pragma once
// Paints a two-colour gradient: one strip of colours, stretched onto a 32-pixel band with
// halftone stretching and drawn as often as it takes to cover the rectangle.

#include <windows.h>

#include <cstdint>

namespace setup::ui {

// Paints (0, 0, width, height) of `target`. Colours are colour values (system colours allowed);
// `vertical` runs the gradient from top to bottom instead of left to right.
void DrawGradient(HDC target, int width, int height, uint32_t startColor, uint32_t endColor, bool vertical);

}  // namespace setup::ui
