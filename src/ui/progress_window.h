#pragma once
// The one window of a silent run with progress ("/SP"): the installing page's status line,
// bar and Cancel button in a small window of their own. It asks nothing: Cancel ends the
// run at once, and without it (/NC) nothing waits for the user.

#include <functional>
#include <memory>
#include <string>

#include "install/installer_ui.h"
#include "ui/progress_display.h"
#include "ui/toolkit/form.h"

namespace setup::ui {

class ProgressWindow {
 public:
  // Shown at once, centred; `onCancel` empty leaves the window without Cancel.
  ProgressWindow(HWND application, const std::string& caption, const std::string& cancelCaption,
                 std::function<void()> onCancel);

  // The status line and the bar, paced as the wizard's installing page.
  InstallProgress& Progress() { return *display_; }

 private:
  std::unique_ptr<Form> window_;
  std::unique_ptr<ProgressDisplay> display_;
};

}  // namespace setup::ui
