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

// A brand text longer than this ends in "...": the bevel after it keeps 40 pixels, and the
// text never runs under the buttons' row past the window.
constexpr int BrandWidthLimit(int brandLeft, int outerWindowWidth) { return outerWindowWidth - 20 - brandLeft - 40; }

// The uninstall page's folder box starts a little after its label, which is sized to its text
// and in many languages is wider than the room left of the box; the box keeps its right edge
// and never gets narrower than a readable minimum.
constexpr HorizontalSpan FolderBoxBesideLabel(int labelRight, int boxLeft, int boxWidth) {
  constexpr int kGap = 6, kMinWidth = 160;
  const int right = boxLeft + boxWidth;
  const int left = std::min(std::max(boxLeft, labelRight + kGap), std::max(boxLeft, right - kMinWidth));
  return {left, right - left};
}

// Room a push button's caption needs besides its own width: the button's edge and focus
// rectangle on both sides, and a pixel to spare.
inline constexpr int kButtonCaptionMargin = 10;

constexpr int ButtonWidthFor(int captionWidth) { return std::max(75, captionWidth + kButtonCaptionMargin); }

struct ButtonRow {
  HorizontalSpan Back, Next, Cancel;
};

// The buttons keep their places and 75-pixel widths while their captions fit; a button whose
// widest caption needs more widens to the left and the buttons left of it move with it, so
// Cancel keeps the window's right margin and Back stays beside Next.
constexpr ButtonRow ButtonRowFor(int backCaption, int nextCaption, int cancelCaption) {
  constexpr int kCancelRight = 485, kGap = 11;
  const int cancel = ButtonWidthFor(cancelCaption), next = ButtonWidthFor(nextCaption),
            back = ButtonWidthFor(backCaption);
  const int cancelLeft = kCancelRight - cancel, nextLeft = cancelLeft - kGap - next;
  return {{nextLeft - back, back}, {nextLeft, next}, {cancelLeft, cancel}};
}

struct FolderRow {
  HorizontalSpan Edit, Browse;
};

// Inside the folder frame: Browse widens to the left for a long caption, the edit before it
// gives up that room.
constexpr FolderRow FolderRowFor(int browseCaption) {
  constexpr int kEditLeft = 16, kBrowseRight = 435, kGap = 15;
  const int browse = ButtonWidthFor(browseCaption);
  const int browseLeft = kBrowseRight - browse;
  return {{kEditLeft, browseLeft - kGap - kEditLeft}, {browseLeft, browse}};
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
