#pragma once
// Which running application's window the setup or the uninstaller asks to close: matched by
// its caption, as a whole or by part.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/command_line.h"

namespace setup {

struct CloseTarget {
  std::string Title;
  bool ByPart = false;
};

struct WindowCandidate {
  uintptr_t Window;
  std::string Caption;
};

// The builder's own windows are never closed by a part match, whatever their caption holds.
inline constexpr char kBuilderCaptionMark[] = "QUENFOLD";

// `candidates` are the top-level windows in the platform's enumeration order (top of the
// z-order first). By part: the last one whose upper-cased caption holds the upper-cased title
// and not kBuilderCaptionMark. Otherwise: the first whose caption equals the title in any
// letter case, as the platform's find-by-caption does. 0 when none; an empty title matches
// nothing, so an untitled window is never closed by accident.
uintptr_t ChooseWindowToClose(const std::vector<WindowCandidate>& candidates, const CloseTarget& target,
                              const UpperCaseFn& upper);

}  // namespace setup
