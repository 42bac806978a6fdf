// The splash and the full-screen background, photographed from outside: the splash's size,
// place, opacity and time; the background's gradient columns and rows, tiled and stretched
// pictures, the title and footer, and clicks that bring the wizard back to the front.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <vector>

#include "bitmap_file.h"
#include "package/package_layout.h"
#include "package/setting_index.h"
#include "process_helpers.h"
#include "screenshot.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
namespace setting = setup::setting;
using test_support::ControlOf;
using test_support::WizardRun;

// The probes compare exact values, so a blended or shaded pixel matches none of these.
constexpr COLORREF kRed = RGB(220, 0, 0), kBlue = RGB(0, 0, 200), kGreen = RGB(0, 170, 0);

// The splash and the background are both recognised by the same child control, so this test cannot
// tell one from the other.
bool IsStartupWindow(HWND window) { return ControlOf(window, id::StartupTitleLabel) != nullptr; }

// Returns null when the time runs out. The result of WaitFor can be ignored because the lambda
// leaves the last search result in `found`; callers check the handle before using it.
HWND WaitForStartupWindow(DWORD processId, DWORD timeoutMs = 20000) {
  HWND found = nullptr;
  test_support::WaitFor(
      [&] {
        found = test_support::FindTopLevelWindow(processId, IsStartupWindow);
        return found != nullptr;
      },
      timeoutMs);
  return found;
}

// The screen's pixel as the captured window shows it, as a COLORREF.
COLORREF PixelAt(const test_support::Image& image, int x, int y) {
  // Pixels are stored row by row: in an image 1000 wide, point (5, 2) is element 2005. An index
  // past the end, or an empty image, makes at() throw instead of reading stray memory.
  const uint32_t rgb = image.Pixels.at(static_cast<size_t>(y) * image.Width + x);
  // The image keeps red in the high byte of 0xRRGGBB while a COLORREF keeps it in the low one, so
  // 0xDC0000 becomes 0x0000DC.
  return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

COLORREF Grey(int value) { return RGB(value, value, value); }

// Gives the control's rectangle in the client coordinates of `window`, so the expected margins
// hold wherever the window stands.
RECT ClientPlace(HWND window, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  // The count of 2 makes the call treat the RECT as two points, left/top and right/bottom, and
  // convert both.
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Opacity runs from 0 to 255. The value 255 takes the test's branch for an ordinary window; the
// others must give a layered one.
struct SplashCase {
  const char* name;
  int opacity;
};

class Splash : public testing::TestWithParam<SplashCase> {};

TEST_P(Splash, ShowsThePictureCentredAtItsOpacityForItsTime) {
  constexpr int kWidth = 240, kHeight = 120, kTimeMs = 2500;
  auto project = test_support::FlowProject({setting::ShowWelcomePage, setting::ShowSplash});
  project.Set(setting::SplashTime, std::to_string(kTimeMs));
  project.Set(setting::SplashOpacity, std::to_string(GetParam().opacity));
  // The halves differ in colour, so one probe near each side shows that the picture is drawn
  // across its full width and not mirrored.
  project.sections.push_back({setup::section::SplashBitmap, test_support::BitmapFile(kWidth, kHeight, [](int x, int) {
                                return x < kWidth / 2 ? kRed : kBlue;
                              })});
  WizardRun run(project);
  HWND splash = WaitForStartupWindow(run.Pid());
  ASSERT_NE(splash, nullptr);
  const DWORD shownAt = GetTickCount();
  // While the splash is up, no window with a Next button may exist yet.
  EXPECT_EQ(test_support::FindTopLevelWindow(run.Pid(), [](HWND w) { return ControlOf(w, id::NextButton) != nullptr; }),
            nullptr);

  RECT rect{};
  GetWindowRect(splash, &rect);
  EXPECT_EQ(rect.right - rect.left, kWidth);
  EXPECT_EQ(rect.bottom - rect.top, kHeight);
  // The tolerance of one pixel covers rounding when the spare space is odd: on a screen 1365 wide,
  // (1365 - 240) / 2 is 562.5.
  EXPECT_NEAR(rect.left, (GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2, 1);
  EXPECT_NEAR(rect.top, (GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2, 1);
  BYTE alpha = 0;
  DWORD flags = 0;
  const bool layered = (GetWindowLongA(splash, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
  if (GetParam().opacity == 255) {
    EXPECT_FALSE(layered) << "an opaque splash is an ordinary window";
    // Painted once before the pause; on a loaded machine that can take a while.
    test_support::Image image;
    // The limit is 2500 - 500 = 2000 ms, so the polling gives up while the splash should still be
    // on the screen.
    test_support::WaitFor(
        [&] {
          image = test_support::CaptureWindow(splash);
          return PixelAt(image, 10, kHeight / 2) == kRed;
        },
        kTimeMs - 500);
    // Checked again because the result of the wait is not used; after a timeout this reports the
    // colour that was really there. The probes are at x = 10 and x = 230, on either side of the
    // middle at 120.
    EXPECT_EQ(PixelAt(image, 10, kHeight / 2), kRed);
    EXPECT_EQ(PixelAt(image, kWidth - 10, kHeight / 2), kBlue);
  } else {
    ASSERT_TRUE(layered);
    // The colour key is not needed, so null is passed for it; alpha and flags are what the checks
    // below read.
    ASSERT_TRUE(GetLayeredWindowAttributes(splash, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, GetParam().opacity);
    EXPECT_TRUE(flags & LWA_ALPHA);
  }
  test_support::SaveScreenshot(splash, std::string("splash-") + GetParam().name);

  HWND wizard = test_support::WaitForWizard(run.Pid());
  ASSERT_NE(wizard, nullptr);
  // The splash was found a little after it appeared; the wizard waits out the rest.
  EXPECT_GE(GetTickCount() - shownAt, static_cast<DWORD>(kTimeMs - 500)) << "held for the splash time";
  EXPECT_FALSE(IsWindowVisible(splash)) << "no background asked for";
  EXPECT_EQ(GetWindowLongA(splash, GWL_EXSTYLE) & WS_EX_LAYERED, 0) << "opaque again";
}

INSTANTIATE_TEST_SUITE_P(Opacities, Splash,
                         testing::Values(SplashCase{"opaque", 255}, SplashCase{"translucent", 160},
                                         SplashCase{"invisible", 0}),
                         [](const testing::TestParamInfo<SplashCase>& info) { return std::string(info.param.name); });

// A background run: the wizard on top of the start-up window, which covers the screen.
struct BackgroundRun {
  // Waits for the wizard first, so by then any start-up phase is over. If either window is
  // missing, the image stays empty, and the tests must assert on the handles or on Pixels before
  // they probe it.
  explicit BackgroundRun(setup::builder::PackageProject project) : run(std::move(project)) {
    wizard = test_support::WaitForWizard(run.Pid());
    background = WaitForStartupWindow(run.Pid());
    if (wizard && background) {
      // A window can be visible before its content is drawn, so the capture waits for the
      // painting.
      test_support::WaitForPainted(background);
      image = test_support::CaptureWindow(background);
    }
  }
  WizardRun run;
  HWND wizard = nullptr, background = nullptr;
  test_support::Image image;
};

// Each entry of `flags` is a setting index that is switched on with "1", on top of the welcome
// page and background window set here.
setup::builder::PackageProject BackgroundProject(std::initializer_list<int> flags) {
  auto project = test_support::FlowProject({setting::ShowWelcomePage, setting::ShowBackgroundWindow});
  for (int flag : flags) project.Set(flag, "1");
  return project;
}

TEST(Background, AGradientAcrossTheScreenWithTitleAndFooter) {
  auto project = BackgroundProject({setting::GradientBackground, setting::GradientLeftToRight});
  // Colours are stored as the decimal text of a COLORREF, so white is "16777215".
  project.Set(setting::GradientStartColor, "0");
  project.Set(setting::GradientEndColor, std::to_string(0xFFFFFF));
  // The label is expected to read "English Product" further down, so the text has to be resolved
  // before it is shown.
  project.Set(setting::TitleText, "@$&%21 Product");
  project.Set(setting::TitleFontName, "Arial");
  project.Set(setting::TitleFontHeight, "-40");
  project.Set(setting::TitleFontColor, std::to_string(RGB(255, 255, 0)));
  project.Set(setting::TitleFontStyle, "3");
  project.Set(setting::FooterText, "Footer line one\r\nThe second and much longer line of the footer");
  project.Set(setting::FooterFontName, "Tahoma");
  project.Set(setting::FooterFontHeight, "-14");
  project.Set(setting::FooterFontColor, std::to_string(RGB(0, 0, 128)));
  // 300 does not fit the one-byte charset field of a Windows font description; the footer's size
  // and place must come out right all the same.
  project.Set(setting::FooterFontCharset, "300");
  BackgroundRun r(project);
  ASSERT_NE(r.wizard, nullptr);
  ASSERT_NE(r.background, nullptr);
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  // The probes below reach column width - 1, so the capture has to cover the whole screen exactly.
  ASSERT_EQ(r.image.Width, width);
  ASSERT_EQ(r.image.Height, height);

  // Column c of n is 255 * c / n grey; below the wizard and above the footer.
  for (int x : {0, width / 4, width / 2, width - 1})
    EXPECT_EQ(PixelAt(r.image, x, 900), Grey(255 * x / width)) << "column " << x;
  // Integer division keeps the last column below 255: with 1024 columns, 255 * 1023 / 1024 is 254.
  EXPECT_NE(PixelAt(r.image, width - 1, 900), Grey(255)) << "never pure white";

  const RECT title = ClientPlace(r.background, ControlOf(r.background, id::StartupTitleLabel));
  const RECT footer = ClientPlace(r.background, ControlOf(r.background, id::StartupFooterLabel));
  EXPECT_EQ(title.left, 16);
  EXPECT_EQ(title.top, 16);
  EXPECT_EQ(test_support::TextOf(ControlOf(r.background, id::StartupTitleLabel)), "English Product");
  EXPECT_GE(title.bottom - title.top, 40) << "the title's own font";
  // The footer is anchored at the bottom right, 8 pixels from both edges, so its left and top
  // depend on its text.
  EXPECT_EQ(footer.right, width - 8);
  EXPECT_EQ(footer.bottom, height - 8);
  EXPECT_GE(footer.bottom - footer.top, 2 * 14) << "both lines of the footer";
  EXPECT_GT(footer.right - footer.left, 200) << "as wide as its longer line";
  test_support::SaveScreenshot(r.background, "background-gradient");

  // A click on the background brings the wizard back in front of it.
  SetForegroundWindow(r.background);
  // Posting returns at once and the runtime handles the click later, which is why the foreground
  // window is polled afterwards.
  PostMessageA(r.background, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 500));
  PostMessageA(r.background, WM_LBUTTONUP, 0, MAKELPARAM(50, 500));
  EXPECT_TRUE(test_support::WaitFor([&] { return GetForegroundWindow() == r.wizard; }, 5000));
}

// Without GradientLeftToRight the colour changes by row. On a screen 1080 high, row 100 gives 255
// - 25500 / 1080 = 255 - 23 = 232 for blue, the division rounding down.
TEST(Background, AGradientDownTheScreen) {
  auto project = BackgroundProject({setting::GradientBackground});
  project.Set(setting::GradientStartColor, std::to_string(RGB(0, 0, 255)));
  project.Set(setting::GradientEndColor, "0");
  BackgroundRun r(project);
  ASSERT_FALSE(r.image.Pixels.empty());
  const int height = GetSystemMetrics(SM_CYSCREEN);
  for (int y : {0, 100, height / 2, 900})
    EXPECT_EQ(PixelAt(r.image, r.image.Width - 60, y), RGB(0, 0, 255 - 255 * y / height)) << "row " << y;
}

TEST(Background, APictureTiledFromTheCornerOrStretchedOverTheScreen) {
  constexpr int kTile = 64;
  // Only the upper left quarter is red, so the probes can tell a tile or a stretched picture that
  // is shifted, flipped or wrongly scaled in either direction.
  const auto picture = test_support::BitmapFile(
      kTile, kTile, [](int x, int y) { return x < kTile / 2 && y < kTile / 2 ? kRed : kGreen; });
  for (bool stretched : {false, true}) {
    SCOPED_TRACE(stretched ? "stretched" : "tiled");
    auto project = BackgroundProject(stretched ? std::initializer_list<int>{setting::StretchBackground}
                                               : std::initializer_list<int>{});
    project.sections.push_back({setup::section::BackgroundBitmap, picture});
    BackgroundRun r(project);
    ASSERT_FALSE(r.image.Pixels.empty());
    const int width = r.image.Width, height = r.image.Height;
    struct Probe {
      int x, y;
      COLORREF color;
    };
    // Stretched, the quarters meet at half the width and half the height. Tiled, the place within
    // a tile decides: 2 * 64 + 5 = 133 and 13 * 64 + 5 = 837 lie 5 pixels into a tile both ways
    // and are red, while an offset of 40 is past the half at 32 and is green.
    const std::vector<Probe> probes =
        // Beside the wizard in the middle of the screen, near the lines where the quarters meet.
        stretched ? std::vector<Probe>{{100, 100, kRed},
                                       {width / 2 - 20, 250, kRed},
                                       {width / 2 + 20, 250, kGreen},
                                       {100, height / 2 - 20, kRed},
                                       {100, height / 2 + 20, kGreen}}
                  : std::vector<Probe>{{2 * kTile + 5, 13 * kTile + 5, kRed},
                                       {2 * kTile + 40, 13 * kTile + 5, kGreen},
                                       {2 * kTile + 5, 13 * kTile + 40, kGreen},
                                       {19 * kTile + 10, 2 * kTile + 10, kRed}};
    for (const Probe& p : probes) EXPECT_EQ(PixelAt(r.image, p.x, p.y), p.color) << p.x << ", " << p.y;
    test_support::SaveScreenshot(r.background, stretched ? "background-stretched" : "background-tiled");
  }
}

}  // namespace
