#include "ui/startup_window.h"

#include "ui/control_ids.h"

namespace setup::ui {

StartupWindow::StartupWindow(HWND application)
    : window_(application, "*", Bounds{318, 200, 227, 111}, Form::kBorderless, WindowFont()) {
  DeleteMenu(GetSystemMenu(window_.Handle(), FALSE), SC_CLOSE, MF_BYCOMMAND);
  auto bringWizard = [this] {
    if (BringWizardToFront) BringWizardToFront();
  };
  window_.OnMouseDown = bringWizard;
  window_.OnMouseUp = bringWizard;
  window_.OnShow = bringWizard;
  title_ = &window_.Add<Label>(id::StartupTitleLabel, Bounds{16, 16, kAuto, kAuto}, Label::Wrap::None);
  footer_ = &window_.Add<Label>(id::StartupFooterLabel, Bounds{16, 79, kAuto, kAuto}, Label::Wrap::None);
  title_->SetTransparent(true);
  footer_->SetTransparent(true);
}

}  // namespace setup::ui
