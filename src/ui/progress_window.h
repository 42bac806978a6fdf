#pragma once
// The one window of a silent run with progress ("/SP"): the installing page's status line,
// bar and Cancel button in a small window of their own. It asks nothing: Cancel ends the
// run at once, and without it (/NC) nothing waits for the user.

#include <functional>
#include <memory>
#include <string>

#include "install/installer_ui.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/form.h"

namespace setup::ui {

class ProgressWindow final : public InstallProgress {
 public:
  // Shown at once, centred; `onCancel` empty leaves the window without Cancel.
  ProgressWindow(HWND application, const std::string& caption, const std::string& cancelCaption,
                 std::function<void()> onCancel);

  void SetStatus(const std::string& text) override;
  void SetProgressRange(int32_t maximum) override;
  int32_t ProgressMaximum() const override;
  void StepProgress() override;
  void ProgressToMaximum() override;
  void ProcessMessages() override;

 private:
  std::unique_ptr<Form> window_;
  Label* status_ = nullptr;
  ProgressBar* bar_ = nullptr;
};

}  // namespace setup::ui
