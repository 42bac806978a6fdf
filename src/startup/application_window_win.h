#pragma once
// The application object: a hidden top-level window that owns the taskbar button and every
// message box of the run. Minimal on purpose; the UI toolkit takes this role over.

#include <windows.h>

#include <string>

namespace setup {

class ApplicationWindow {
 public:
  ApplicationWindow();  // hidden, caption "*"
  ~ApplicationWindow();
  ApplicationWindow(const ApplicationWindow&) = delete;
  ApplicationWindow& operator=(const ApplicationWindow&) = delete;

  HWND Handle() const { return window_; }
  // Shows the first icon stored in `file` (the package file) as the window's icon; a file
  // without icons leaves the default one.
  void SetIconFrom(const std::string& file);

 private:
  HWND window_ = nullptr;
  HICON icon_ = nullptr;
};

}  // namespace setup
