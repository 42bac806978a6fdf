/*
 * Closes applications one window at a time: each round lists the top-level windows afresh, lets
 * ChooseWindowToClose pick one by caption and posts it a close request. The fresh list lets
 * windows that have closed in the meantime drop out.
 */
#include "runtime/close_applications_win.h"

#include <windows.h>

#include <vector>

namespace setup {

namespace {

constexpr int kCaptionLimit = 1024;

std::string AnsiUpperCase(std::string text) {
  if (!text.empty()) CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM data) {
  auto* candidates = reinterpret_cast<std::vector<WindowCandidate>*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  // TRUE moves on to the next window; FALSE would end the enumeration.
  if (process == GetCurrentProcessId()) return TRUE;
  // Another process's caption is read from the window manager, without a message that a
  // hung application would never answer.
  char caption[kCaptionLimit + 1] = {};
  // A longer caption is cut to 1024 bytes, and a window without one is listed with an empty
  // caption.
  const int length = GetWindowTextA(window, caption, sizeof caption);
  candidates->push_back({reinterpret_cast<uintptr_t>(window), std::string(caption, length > 0 ? length : 0)});
  return TRUE;
}

HWND FindWindowToClose(const CloseTarget& target) {
  std::vector<WindowCandidate> candidates;
  EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&candidates));
  return reinterpret_cast<HWND>(ChooseWindowToClose(candidates, target, AnsiUpperCase));
}

}  // namespace

void CloseRunningApplications(const CloseTarget& target, RunLog& log) {
  HWND previous = nullptr;
  // Only the last window is remembered: finding A, A ends after one request, while A, B, A asks A
  // twice.
  for (HWND window = FindWindowToClose(target); window && window != previous; window = FindWindowToClose(target)) {
    char caption[kCaptionLimit + 1] = {};
    GetWindowTextA(window, caption, sizeof caption);
    log.Line(std::string("asking the window \"") + caption + "\" to close");
    PostMessageA(window, WM_CLOSE, 0, 0);
    previous = window;
  }
}

}  // namespace setup
