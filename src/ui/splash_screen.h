#pragma once
// The splash: the package's picture in the middle of the screen, at the package's opacity,
// for the package's time.

#include "base/temp_work_folder_win.h"
#include "package/settings.h"
#include "ui/startup_window.h"

namespace setup::ui {

// Shows the splash picture (temporary file 3) and holds the thread for the splash time; the
// window is not repainted meanwhile. A picture that cannot be read shows nothing.
void PresentSplash(StartupWindow& startup, const SetupSettings& settings, const TempWorkFolder& temp);

// The window is fully opaque again, whether or not a splash was shown.
void MakeOpaque(StartupWindow& startup);

// The bitmap in file `path`; none when it is missing or not a bitmap this program reads.
std::optional<Bitmap> LoadBitmapFile(const std::string& path);

}  // namespace setup::ui
