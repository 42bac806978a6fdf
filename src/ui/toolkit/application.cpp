#include "ui/toolkit/application.h"

#include <commctrl.h>
#include <shellapi.h>

#include <optional>
#include <utility>

#include "base/run_end_win.h"
#include "base/run_message_box_win.h"
#include "base/system_library_win.h"
#include "ui/toolkit/control.h"
#include "ui/toolkit/form.h"

namespace setup::ui {

namespace {

// The forms' own keys (Tab order, default and cancel buttons) are taken before the focused
// control sees them.
bool TranslateFormKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || !message.hwnd) return false;
  auto* form = dynamic_cast<Form*>(Control::FromHandle(GetAncestor(message.hwnd, GA_ROOT)));
  return form && form->HandleKey(message);
}

void Dispatch(MSG& message) {
  if (TranslateFormKey(message)) return;
  TranslateMessage(&message);
  DispatchMessageA(&message);
}

// A loop inside long work or a modal window: once a message has ended the run, the work
// under way is left too, up to the entry or the window procedure that called it.
void LeaveIfTheRunEnds() {
  if (const std::optional<ExitCode> code = EndingCode()) throw RunEnding(*code);
}

}  // namespace

void LoadCommonControls() {
  INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                               ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
  static const auto initCommonControls =
      SystemProc<BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*)>("comctl32.dll", "InitCommonControlsEx");
  if (initCommonControls) initCommonControls(&classes);
}

Application::Application(std::function<void()> windowMissing) : windowMissing_(std::move(windowMissing)) {}

Application::~Application() {
  if (hwnd_) DestroyWindow(hwnd_);
}

HWND Application::Handle() const {
  if (hwnd_) return hwnd_;
  // A zero-size window: it is there for the taskbar button and as owner, never to be seen.
  hwnd_ = CreateWindowExA(0, OwnWindowClass(), caption_.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                          GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
  if (!hwnd_) {
    if (windowMissing_) windowMissing_();
    return nullptr;
  }
  ShowIcon();
  return hwnd_;
}

void Application::ShowIcon() const {
  // The one icon serves both sizes: without a small icon of its own a window shows the big
  // one scaled down, and the window system converts each icon it is given.
  if (const HICON icon = Icon()) SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

void Application::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (hwnd_) SetWindowTextA(hwnd_, caption_.c_str());
}

HICON Application::Icon() const {
  if (iconFile_.empty()) return icon_.Get();
  // ExtractIconA answers 1 for a file that is not an image with icons.
  const HICON icon = ExtractIconA(GetModuleHandleA(nullptr), iconFile_.c_str(), 0);
  iconFile_.clear();
  if (reinterpret_cast<UINT_PTR>(icon) > 1) icon_.Reset(icon);
  return icon_.Get();
}

void Application::SetIconFrom(const std::string& file) {
  iconFile_ = file;
  if (hwnd_) ShowIcon();
}

void ShowTaskbarButton(HWND application) { ShowWindow(application, SW_SHOWNA); }

int Application::Ask(const RunLog& log, const std::string& text, const std::string& caption, UINT flags) const {
  const HWND owner = Handle();
  ShowTaskbarButton(owner);
  return ShowRunMessageBox(log, owner, text, caption, flags);
}

void Application::ProcessMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      LeaveIfTheRunEnds();
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(message);
    LeaveIfTheRunEnds();
  }
}

void Application::Run() {
  MSG message;
  while (!EndingCode() && GetMessageA(&message, nullptr, 0, 0) > 0) Dispatch(message);
}

void Application::RunUntil(const std::function<bool()>& done) {
  MSG message;
  while (!done()) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got <= 0) {
      LeaveIfTheRunEnds();
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(message);
    LeaveIfTheRunEnds();
  }
}

}  // namespace setup::ui
