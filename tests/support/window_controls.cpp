#include "window_controls.h"

namespace test_support {
namespace {

struct ControlSearch {
  int id;
  HWND found;
};

BOOL CALLBACK FindControl(HWND hwnd, LPARAM data) {
  auto* search = reinterpret_cast<ControlSearch*>(data);
  if (GetDlgCtrlID(hwnd) != search->id) return TRUE;
  search->found = hwnd;
  return FALSE;
}

}  // namespace

HWND ControlOf(HWND window, int controlId) {
  ControlSearch search{controlId, nullptr};
  EnumChildWindows(window, FindControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string TextOf(HWND hwnd) {
  // WM_GETTEXT reaches the control itself: an edit keeps its text there, not in the caption
  // that GetWindowText reads from another process.
  char text[2048] = {};
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutA(hwnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                           &copied))
    GetWindowTextA(hwnd, text, sizeof text);
  return text;
}

bool OwnVisible(HWND hwnd) { return hwnd && (GetWindowLongA(hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }

}  // namespace test_support
