#pragma once
// The full-screen background behind the wizard: a gradient or a picture, a title in the
// top-left corner and a footer in the bottom-right one.

#include "base/temp_work_folder_win.h"
#include "install/install_context.h"
#include "ui/startup_window.h"

namespace setup::ui {

// Turns the start-up window into the background and shows it. A picture (temporary file 6)
// that cannot be read leaves the screen without one.
void BuildBackgroundScreen(StartupWindow& startup, const InstallContext& install, const TempWorkFolder& temp);

}  // namespace setup::ui
