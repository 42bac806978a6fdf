#pragma once
// The system calls window procedures and timer callbacks. An end of the run decided inside one
// (EndRun) must not unwind through the system's frames: it stops at the callback, and the quit
// message wakes whichever message loop the callback returns to, which leaves with the kept code.

#include <windows.h>

#include "base/run_end_win.h"

namespace setup::ui {

template <typename Result, typename Body>
Result CallFromSystem(Body&& body, Result whenTheRunEnds) {
  try {
    return body();
  } catch (const RunEnding& ending) {
    PostQuitMessage(static_cast<int>(ending.Code()));
    return whenTheRunEnds;
  }
}

}  // namespace setup::ui
