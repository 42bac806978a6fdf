/*
 * Keeps one window of zero size for the whole run, together with the icon it shows. The
 * constructor registers the class and then creates the window, SetIconFrom swaps the icon, and the
 * destructor releases both.
 */
#include "startup/application_window_win.h"

#include <shellapi.h>

namespace setup {
namespace {

constexpr char kWindowClass[] = "SetupApplicationWindow";

ATOM RegisterApplicationClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = kWindowClass;
  return RegisterClassA(&windowClass);
}

}  // namespace

ApplicationWindow::ApplicationWindow() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  // A static, so the class is registered once per process: registering the same name a second time
  // would fail.
  static const ATOM registered = RegisterApplicationClass(instance);
  (void)registered;
  window_ = CreateWindowExA(0, kWindowClass, "*", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0,
                            0, nullptr, nullptr, instance, nullptr);
}

ApplicationWindow::~ApplicationWindow() {
  if (window_) DestroyWindow(window_);
  if (icon_) DestroyIcon(icon_);
}

void ApplicationWindow::SetIconFrom(const std::string& file) {
  // ExtractIconA answers 1 for a file that is not an image with icons.
  const HICON icon = ExtractIconA(GetModuleHandleA(nullptr), file.c_str(), 0);
  // Null means that no icon was found. Leaving here keeps the icon already shown.
  if (reinterpret_cast<UINT_PTR>(icon) <= 1) return;
  SendMessageA(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageA(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  // The old icon goes only after the window has received the new one, so the window never refers
  // to a destroyed handle.
  if (icon_) DestroyIcon(icon_);
  icon_ = icon;
}

}  // namespace setup
