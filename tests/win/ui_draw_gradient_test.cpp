// Gradients and picture areas as they land in real pixels.

#include <gtest/gtest.h>

#include <windows.h>

#include "package/setting_index.h"
#include "screenshot.h"
#include "ui/control_ids.h"
#include "ui/draw_gradient.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/bitmap.h"
#include "ui_wizard_fixture.h"

namespace {

using setup::ui::Bitmap;
using setup::ui::BitmapDC;
using setup::ui::DrawGradient;

// Its three channels differ, while the black-to-white gradients give equal ones, so a pixel the
// drawing missed cannot pass for a painted one.
constexpr COLORREF kSentinel = RGB(1, 2, 3);

// Paints a gradient over a bitmap pre-filled with a colour no gradient here produces.
Bitmap Painted(int width, int height, uint32_t start, uint32_t end, bool vertical) {
  Bitmap target(width, height);
  BitmapDC dc(target.Handle());
  RECT all{0, 0, width, height};
  HBRUSH sentinel = CreateSolidBrush(kSentinel);
  FillRect(dc.Get(), &all, sentinel);
  DeleteObject(sentinel);
  DrawGradient(dc.Get(), width, height, start, end, vertical);
  return target;
}

TEST(DrawGradientTest, BannerAreaBlackToWhite) {
  // Each column's channel is 255 * x / width, rounded down. Column 85 gives 255 * 85 / 170 = 127
  // and the last column gives 255 * 169 / 170 = 253, or 0xFD. The end colour itself would belong
  // to column 170, just outside the area.
  const Bitmap banner = Painted(170, 58, 0x000000, 0xFFFFFF, false);
  for (int y : {0, 31, 32, 57}) {  // both bands, the second one cut off at row 58
    EXPECT_EQ(banner.Pixel(0, y), RGB(0, 0, 0)) << y;
    EXPECT_EQ(banner.Pixel(169, y), RGB(0xFD, 0xFD, 0xFD)) << y;
    EXPECT_EQ(banner.Pixel(85, y), RGB(127, 127, 127)) << y;
  }
}

// The same rule at a larger width: 255 * 512 / 1024 gives 127 and 255 * 1023 / 1024 gives 254, so
// even the last column stays short of white.
TEST(DrawGradientTest, AScreenWide1024ColumnGradientIsHalfGreyInTheMiddleAndNeverWhite) {
  const Bitmap screen = Painted(1024, 40, 0x000000, 0xFFFFFF, false);
  EXPECT_EQ(screen.Pixel(512, 39), RGB(127, 127, 127));
  EXPECT_EQ(screen.Pixel(1023, 0), RGB(254, 254, 254));
}

TEST(DrawGradientTest, VerticalGradientRunsDownAndCoversEveryColumn) {
  const Bitmap area = Painted(40, 100, 0x000000, 0xFFFFFF, true);
  // Columns 31 and 32 lie on either side of a band edge, and 39 is in the second band, which is
  // cut off at the area's width.
  for (int x : {0, 31, 32, 39}) {
    EXPECT_EQ(area.Pixel(x, 0), RGB(0, 0, 0)) << x;
    EXPECT_EQ(area.Pixel(x, 99), RGB(252, 252, 252)) << x;  // 255 * 99 / 100
  }
}

TEST(DrawGradientTest, SystemColoursAreDrawnInTheirCurrentValue) {
  // The high bit marks a system colour and the low part is its index, here 15 for COLOR_BTNFACE.
  // With the same colour at both ends the area is flat, so opposite corners must match.
  const Bitmap area = Painted(20, 10, 0x8000000F, 0x8000000F, false);
  EXPECT_EQ(area.Pixel(0, 0), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(area.Pixel(19, 9), GetSysColor(COLOR_BTNFACE));
}

TEST(BitmapTest, DamagedFilesGiveNoBitmap) {
  auto good = setup::test::BitmapFile(4, 3, RGB(10, 20, 30), RGB(40, 50, 60));
  const auto loaded = Bitmap::FromFileBytes(good);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Width(), 4);
  EXPECT_EQ(loaded->Height(), 3);
  EXPECT_EQ(loaded->Pixel(0, 0), RGB(40, 50, 60)) << "bottom-up rows: the last row in the file is the top";
  EXPECT_EQ(loaded->Pixel(3, 2), RGB(10, 20, 30));

  auto truncated = good;
  truncated.resize(truncated.size() - 1);
  EXPECT_FALSE(Bitmap::FromFileBytes(truncated)) << "pixel data shorter than the header says";
  auto notBitmap = good;
  // Breaks the "BM" signature that opens a bitmap file.
  notBitmap[0] = 'X';
  EXPECT_FALSE(Bitmap::FromFileBytes(notBitmap));
  auto hugeWidth = good;
  // The width is a little-endian 32-bit field at offsets 18 to 21, so byte 21 is its highest. 0x7F
  // keeps the value positive, which means a check for negative widths alone would not catch it.
  hugeWidth[21] = 0x7F;  // width 0x7F000004
  EXPECT_FALSE(Bitmap::FromFileBytes(hugeWidth));
  EXPECT_FALSE(Bitmap::FromFileBytes({}));
}

// The banner picture area on the license page, photographed.
test_support::Image BannerArea(bool transparentCorner) {
  // The setting has to be changed through the callback, because the fixture runs it before it
  // builds the wizard.
  setup::test::WizardFixture fixture([transparentCorner](setup::SetupPackage& package) {
    package.Tables.Settings.Set(setup::setting::BannerImageTransparent, transparentCorner ? "1" : "0");
  });
  // The wizard opens on the welcome page, so one click on Next brings up the license page with the
  // banner. The messages are then processed and the area is painted at once, so that the capture
  // does not show a stale window.
  SendMessageA(fixture.Find(setup::ui::id::NextButton), BM_CLICK, 0, 0);
  setup::ui::Application::ProcessMessages();
  HWND area = fixture.Find(setup::ui::id::BannerImage);
  UpdateWindow(area);
  return test_support::CaptureWindow(area);
}

// Pixels are stored row by row from the top. The caller keeps x and y inside the image, as nothing
// is checked here.
uint32_t At(const test_support::Image& image, int x, int y) {
  return image.Pixels[static_cast<size_t>(y) * image.Width + x];
}

TEST(BannerImageTest, TopLeftColourIsTransparentOnlyWhenAsked) {
  // The banner bitmap (green, magenta top-left pixel) stands at (8, 5) over the gradient.
  const auto opaque = BannerArea(false);
  // An assertion and not an expectation, because the pixel positions below make sense only at this
  // width.
  ASSERT_EQ(opaque.Width, 170);
  EXPECT_EQ(At(opaque, 8, 5), 0xFF00FFu);
  EXPECT_EQ(At(opaque, 9, 5), 0x008000u);
  const auto transparent = BannerArea(true);
  ASSERT_EQ(transparent.Width, 170);
  // Row 0 is above the picture, which starts at row 5. The gradient runs sideways, so one column
  // has the same colour at both heights.
  EXPECT_EQ(At(transparent, 8, 5), At(transparent, 8, 0)) << "the gradient shows through";
  EXPECT_NE(At(transparent, 8, 5), 0xFF00FFu);
  EXPECT_EQ(At(transparent, 9, 5), 0x008000u);
}

}  // namespace
