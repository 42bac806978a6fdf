#pragma once
// Geometry rules of the wizard that depend on what a package shows.

#include <array>

namespace setup::ui {

struct HorizontalSpan {
  int Left, Width;
};

// The bevel above the buttons starts where the brand text ends and stops 20 pixels short of
// the window's outer width.
constexpr HorizontalSpan BevelSpan(int brandLeft, int brandWidth, int outerWindowWidth) {
  return {brandLeft + brandWidth, outerWindowWidth - brandLeft - brandWidth - 20};
}

inline constexpr std::array<int, 3> kShortcutBoxTops = {128, 152, 176};

// Tops of the desktop, Start menu and Quick Launch boxes once the visible ones are closed up
// in their fixed order; hidden boxes keep whatever place the rule leaves them.
constexpr std::array<int, 3> ShortcutBoxTops(bool desktop, bool startMenu, bool quickLaunch) {
  (void)quickLaunch;
  std::array<int, 3> tops = kShortcutBoxTops;
  if (!desktop) tops[1] = tops[0];
  if (!startMenu) tops[2] = tops[1];
  if (!desktop && startMenu) tops[2] = kShortcutBoxTops[1];
  return tops;
}

}  // namespace setup::ui
