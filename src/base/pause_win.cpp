/*
 * Waits with Sleep, but skips negative durations: cast to DWORD, -1 would wait forever.
 */
#include <windows.h>

#include "base/pause.h"

namespace setup {

void Pause(std::chrono::milliseconds duration) {
  if (duration.count() > 0) Sleep(static_cast<DWORD>(duration.count()));
}

}  // namespace setup
