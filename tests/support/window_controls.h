#pragma once
// Reading a window's controls the way an automation tool would: found by control ID, their
// text and visibility; works on windows of this process and of another alike.

#include <windows.h>

#include <string>

namespace test_support {

// A control of `window` by its control ID, searched at any depth; null when there is none.
HWND ControlOf(HWND window, int controlId);
std::string TextOf(HWND hwnd);
// The control's own visibility flag, whatever its parents show.
bool OwnVisible(HWND hwnd);

}  // namespace test_support
