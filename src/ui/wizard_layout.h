#pragma once
// Geometry rules of the wizard that depend on what a package shows.

#include <algorithm>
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

// The uninstall page's folder box starts a little after its label, which is sized to its text
// and in many languages is wider than the room left of the box; the box keeps its right edge
// and never gets narrower than a readable minimum.
constexpr HorizontalSpan FolderBoxBesideLabel(int labelRight, int boxLeft, int boxWidth) {
  constexpr int kGap = 6, kMinWidth = 160;
  const int right = boxLeft + boxWidth;
  const int left = std::min(std::max(boxLeft, labelRight + kGap), std::max(boxLeft, right - kMinWidth));
  return {left, right - left};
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
