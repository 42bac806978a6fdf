/*
 * Builds and shows a small progress window in its constructor, with a status line and bar driven
 * through ProgressDisplay. One callback serves both the Cancel button and the close request.
 */
#include "ui/progress_window.h"

#include "ui/control_ids.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/font.h"

namespace setup::ui {

ProgressWindow::ProgressWindow(HWND application, const std::string& caption, const std::string& cancelCaption,
                               std::function<void()> onCancel) {
  LoadCommonControls();
  window_ =
      std::make_unique<Form>(application, caption, Bounds{0, 0, 400, 104}, Form::kDialogFrame, MakeFont("Tahoma", -11));
  // The display keeps references to these two controls of window_; as the later member it is
  // destroyed before the window.
  display_ = std::make_unique<ProgressDisplay>(
      window_->Add<Label>(id::StatusLabel, Bounds{16, 18, 368, 14}, Label::Wrap::None),
      window_->Add<ProgressBar>(id::InstallProgressBar, Bounds{16, 40, 368, 18}));
  if (onCancel) {
    auto& cancel = window_->Add<PushButton>(id::CancelButton, Bounds{309, 70, 75, 23});
    cancel.SetText(cancelCaption);
    cancel.OnClick = onCancel;
    window_->SetCancelButton(&cancel);
    window_->OnCloseRequest = onCancel;
  } else {
    // Nothing may cancel the run; the close box does nothing either.
    window_->OnCloseRequest = [] {};
  }
  if (const LPARAM icon = SendMessageA(application, WM_GETICON, ICON_BIG, 0))
    SendMessageA(window_->Handle(), WM_SETICON, ICON_BIG, icon);
  window_->CenterOnScreen();
  ShowTaskbarButton(application);
  ShowWindow(window_->Handle(), SW_SHOWNORMAL);
  // Messages already run here, so a Cancel click can call onCancel before the constructor returns.
  Application::ProcessMessages();
}

}  // namespace setup::ui
