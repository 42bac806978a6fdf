#include "wizard_window.h"

#include "ui/control_ids.h"
#include "ui/toolkit/screenshot.h"

namespace wizard_e2e {

namespace id = setup::ui::id;

namespace {

struct WindowSearch {
  DWORD processId;
  HWND found;
  bool wizardOnly;
};

BOOL CALLBACK FindWindowOfProcess(HWND hwnd, LPARAM data) {
  auto* search = reinterpret_cast<WindowSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(hwnd, &owner);
  const bool processMatches =
      search->processId ? owner == search->processId : owner != GetCurrentProcessId();
  if (!processMatches || !IsWindowVisible(hwnd)) return TRUE;
  if (search->wizardOnly && !ControlOf(hwnd, id::NextButton)) return TRUE;
  search->found = hwnd;
  return FALSE;
}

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

HWND WaitForWizard(DWORD processId, DWORD timeoutMs) {
  HWND wizard = nullptr;
  WaitFor(
      [&] {
        WindowSearch search{processId, nullptr, true};
        EnumWindows(FindWindowOfProcess, reinterpret_cast<LPARAM>(&search));
        wizard = search.found;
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
  WindowSearch search{processId, nullptr, false};
  EnumWindows(FindWindowOfProcess, reinterpret_cast<LPARAM>(&search));
  return search.found != nullptr;
}

HWND ControlOf(HWND wizard, int controlId) {
  ControlSearch search{controlId, nullptr};
  EnumChildWindows(wizard, FindControl, reinterpret_cast<LPARAM>(&search));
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

void Click(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

void PostKey(HWND target, WPARAM key) { PostMessageA(target, WM_KEYDOWN, key, 1); }

bool PressBoxButton(HWND box, int buttonId) {
  const HWND button = GetDlgItem(box, buttonId);
  return button && PostMessageA(button, BM_CLICK, 0, 0);
}

bool SaveScreenshot(HWND window, const std::string& name) {
  char module[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, module, MAX_PATH);
  std::string folder = module;
  folder = folder.substr(0, folder.find_last_of('\\') + 1) + "screenshots";
  CreateDirectoryA(folder.c_str(), nullptr);
  // Let the last change paint before the picture is taken.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Sleep(150);
  return setup::ui::SavePng(folder + "\\" + name + ".png", setup::ui::CaptureWindow(window));
}

std::string EnglishText(const setup::builder::PackageProject& project, int number) {
  return project.languages.at(0).texts.at(static_cast<size_t>(number - 1));
}

}  // namespace wizard_e2e
