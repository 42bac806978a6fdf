/*
 * Scans the candidates in order, comparing captions and title after both went through `upper`. A
 * whole match returns at once, while a part match keeps overwriting `chosen`: with fits at
 * positions 1 and 3, position 3 wins.
 */
#include "runtime/window_to_close.h"

namespace setup {

uintptr_t ChooseWindowToClose(const std::vector<WindowCandidate>& candidates, const CloseTarget& target,
                              const UpperCaseFn& upper) {
  if (target.Title.empty()) return 0;
  const std::string title = upper(target.Title);
  uintptr_t chosen = 0;
  for (const WindowCandidate& candidate : candidates) {
    const std::string caption = upper(candidate.Caption);
    if (!target.ByPart) {
      if (caption == title) return candidate.Window;
      continue;
    }
    if (caption.find(title) != std::string::npos && caption.find(kBuilderCaptionMark) == std::string::npos)
      chosen = candidate.Window;
  }
  return chosen;
}

}  // namespace setup
