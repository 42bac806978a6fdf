#pragma once
// Which wizard pages a package shows, in which order, and what each page's banner and Next
// button say.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "package/settings.h"
#include "package/text_index.h"

namespace setup::ui {

enum class PageKind : uint8_t {
  Welcome = 0,
  License = 1,
  Info = 3,
  Folder = 4,
  Group = 5,
  Shortcut = 6,
  Ready = 7,
  Installing = 8,
  Finish = 9,
  Exit = 10,
};

// Language text numbers; 0 where the page has none.
struct PageTexts {
  int BannerTitle;
  int BannerSubtitle;
  int NextCaption;
};

PageTexts TextsOf(PageKind kind);

// The page's name in the run log; the exit step is no page.
const char* PageName(PageKind kind);

// The banner row (banner, Back, bevel, brand) belongs to the pages between welcome and finish.
constexpr bool ShowsBannerRow(PageKind kind) {
  return static_cast<uint8_t>(kind) >= 1 && static_cast<uint8_t>(kind) <= 8;
}

// Appends one page at the end of the sequence.
void AddPage(std::vector<PageKind>& sequence, PageKind kind);

// Always ends with the installing page, the finish page when enabled, and the exit page.
std::vector<PageKind> BuildPageSequence(const SetupSettings& settings);

// The Next caption while entry `current` is on display.
int NextCaptionText(const std::vector<PageKind>& sequence, size_t current);

}  // namespace setup::ui
