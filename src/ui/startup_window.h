#pragma once
// The first window of the program: hidden until a splash or a full-screen background is
// asked for, and brought behind the wizard whenever it is clicked or shown.

#include <windows.h>

#include <functional>
#include <optional>

#include "ui/toolkit/bitmap.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/form.h"

namespace setup::ui {

class StartupWindow {
 public:
  // Created hidden, owned by the application window.
  explicit StartupWindow(HWND application);

  Form& Window() { return window_; }
  Label& TitleLabel() { return *title_; }
  Label& FooterLabel() { return *footer_; }

  // Set once the wizard exists; clicks on the window and showing it call it.
  std::function<void()> BringWizardToFront;

  // Kept for the whole run: the window's background brushes are made from them.
  std::optional<Bitmap> SplashPicture;
  std::optional<Bitmap> BackgroundPicture;
  std::optional<Bitmap> BackgroundBitmap;

 private:
  Form window_;
  Label* title_;
  Label* footer_;
};

}  // namespace setup::ui
