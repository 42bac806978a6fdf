// The gradient strip's colours and how many bands cover an area.

#include <gtest/gtest.h>

#include "ui/gradient.h"

namespace {

using setup::ui::GradientStrip;
using setup::ui::Rgb;

// Band i is from + (to - from) * i / count, so the end colour itself is not reached: band 512 of
// 1024 gives 127.5, cut to 127, and band 1023 gives 254.75, cut to 254.
TEST(GradientTest, BlackToWhiteStopsOneStepShortOfWhite) {
  const auto strip = GradientStrip({0, 0, 0}, {255, 255, 255}, 170);
  ASSERT_EQ(strip.size(), 170u);
  EXPECT_EQ(strip.front(), (Rgb{0, 0, 0}));
  EXPECT_EQ(strip.back(), (Rgb{0xFD, 0xFD, 0xFD}));  // 255 * 169 / 170
  const auto screen = GradientStrip({0, 0, 0}, {255, 255, 255}, 1024);
  EXPECT_EQ(screen[512], (Rgb{127, 127, 127}));
  EXPECT_EQ(screen[1023], (Rgb{254, 254, 254}));
}

TEST(GradientTest, FallingChannelsTruncateTowardZero) {
  // 255 + (0 - 255) * 1 / 2 = 255 - 127 = 128: the step is truncated, not floored.
  const auto strip = GradientStrip({255, 10, 0}, {0, 10, 3}, 2);
  EXPECT_EQ(strip[1], (Rgb{128, 10, 1}));
}

TEST(GradientTest, ChannelsAreIndependent) {
  // Band 2 of 4 is halfway: red rises by 8, green falls by 0x20, and blue has equal ends and
  // stays.
  const auto strip = GradientStrip({0x10, 0x80, 0xF0}, {0x20, 0x40, 0xF0}, 4);
  EXPECT_EQ(strip[2], (Rgb{0x18, 0x60, 0xF0}));
}

// The counts agree with height / 32 + 1: 64 gives 3. A strip of zero bands is empty, with no
// division by the count.
TEST(GradientTest, BandsCoverTheAreaWithOneCutOff) {
  EXPECT_EQ(setup::ui::GradientBandCount(58), 2);
  EXPECT_EQ(setup::ui::GradientBandCount(64), 3);
  EXPECT_EQ(setup::ui::GradientBandCount(31), 1);
  EXPECT_TRUE(GradientStrip({0, 0, 0}, {1, 1, 1}, 0).empty());
}

TEST(GradientTest, ColorRefByteOrder) { EXPECT_EQ(setup::ui::RgbOf(0x00332211u), (Rgb{0x11, 0x22, 0x33})); }

}  // namespace
