/*
 * Interpolates each colour channel separately in integer arithmetic.
 */
#include "ui/gradient.h"

namespace setup::ui {

namespace {

// Signed int lets channels fall: 200 to 100 at step 1 of 3 gives 200 - 33 = 167.
uint8_t Step(int start, int end, int i, int n) { return static_cast<uint8_t>(start + (end - start) * i / n); }

}  // namespace

std::vector<Rgb> GradientStrip(Rgb start, Rgb end, int length) {
  std::vector<Rgb> strip;
  // Must precede the cast, which would turn a negative length huge.
  if (length <= 0) return strip;
  strip.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i)
    strip.push_back({Step(start.Red, end.Red, i, length), Step(start.Green, end.Green, i, length),
                     Step(start.Blue, end.Blue, i, length)});
  return strip;
}

}  // namespace setup::ui
