#include "wizard_window.h"

#include <optional>

#include "process_helpers.h"
#include "screenshot.h"
#include "screenshot_folder.h"
#include "ui/control_ids.h"

namespace test_support {

namespace id = setup::ui::id;

HWND WaitForWizard(DWORD processId, DWORD timeoutMs) {
  HWND wizard = nullptr;
  WaitFor(
      [&] {
        wizard = test_support::FindTopLevelWindow(
            processId, [](HWND window) { return ControlOf(window, id::NextButton) != nullptr; });
        return wizard != nullptr;
      },
      timeoutMs);
  return wizard;
}

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

bool ShowsAnyWindow(DWORD processId) {
  return test_support::FindTopLevelWindow(processId, [](HWND) { return true; }) != nullptr;
}

bool Enabled(HWND hwnd) { return hwnd && IsWindowEnabled(hwnd) != FALSE; }

int VisiblePanel(HWND wizard) {
  int shown = 0, count = 0;
  for (int panel = id::WelcomePanel; panel <= id::InstallPanel; ++panel) {
    if (OwnVisible(ControlOf(wizard, panel))) {
      shown = panel;
      ++count;
    }
  }
  return count == 1 ? shown : 0;
}

bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (condition()) return true;
    if (GetTickCount() - start >= timeoutMs) return false;
    Sleep(20);
  }
}

namespace {

// A hidden window is not painted, whatever it has pending.
BOOL CALLBACK FindUnpainted(HWND window, LPARAM found) {
  if (!IsWindowVisible(window) || !GetUpdateRect(window, nullptr, FALSE)) return TRUE;
  *reinterpret_cast<bool*>(found) = true;
  return FALSE;
}

bool WaitsForPaint(HWND window) {
  bool found = GetUpdateRect(window, nullptr, FALSE) != FALSE;
  if (!found) EnumChildWindows(window, FindUnpainted, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

bool WaitForPainted(HWND window, DWORD timeoutMs) {
  return WaitFor(
      [window] {
        // Answered only between the window thread's messages, so a paint it had queued ran.
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored);
        return !WaitsForPaint(window);
      },
      timeoutMs);
}

bool WaitForPanel(HWND wizard, int panel, DWORD timeoutMs) {
  return WaitFor([&] { return VisiblePanel(wizard) == panel; }, timeoutMs);
}

void SetText(HWND control, const std::string& text) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG, 5000, &result);
}

void Click(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

bool PostedMessagesHandled(HWND wizard, DWORD timeoutMs) {
  // The marker moves the caret of the folder edit, which every wizard has and no handler
  // watches; EM_GETSEL is sent, so it is answered at once, ahead of the posted messages.
  HWND edit = ControlOf(wizard, setup::ui::id::FolderEdit);
  auto caret = [edit]() -> std::optional<WORD> {
    DWORD_PTR selection = 0;
    if (!SendMessageTimeoutA(edit, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 1000, &selection)) return std::nullopt;
    return LOWORD(selection);
  };
  const std::optional<WORD> before = caret();
  if (!before) return false;
  const WORD marker = *before == 1 ? 2 : 1;  // the edit always holds a folder, longer than that
  if (!PostMessageA(edit, EM_SETSEL, marker, marker)) return false;
  return WaitFor([&] { return caret() == marker; }, timeoutMs);
}

void PostKey(HWND target, WPARAM key) { PostMessageA(target, WM_KEYDOWN, key, 1); }

bool PressBoxButton(HWND box, int buttonId) {
  const HWND button = GetDlgItem(box, buttonId);
  return button && PostMessageA(button, BM_CLICK, 0, 0);
}

bool SaveScreenshot(HWND window, const std::string& name) {
  const std::string file = test_support::ScreenshotFile(name);
  // Let the last change paint before the picture is taken.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  WaitForPainted(window);
  return test_support::SavePng(file, test_support::CaptureWindow(window));
}

std::string EnglishText(const setup::builder::PackageProject& project, int number) {
  return project.languages.at(0).texts.at(static_cast<size_t>(number - 1));
}

}  // namespace test_support
