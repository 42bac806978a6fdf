#include "ui/splash_screen.h"

#include <algorithm>
#include <vector>

#include "base/stream.h"
#include "package/file_names.h"
#include "package/package_layout.h"
#include "package/setting_index.h"
#include "ui/toolkit/application.h"

namespace setup::ui {

std::optional<Bitmap> LoadBitmapFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return std::nullopt;
  return Bitmap::FromFileBytes(bytes);
}

void PresentSplash(StartupWindow& startup, const SetupSettings& settings, const TempWorkFolder& temp) {
  Form& window = startup.Window();
  window.SetOpacity(static_cast<uint8_t>(std::clamp(settings.OptionInt(setting::SplashOpacity), 0, 255)));
  startup.SplashPicture = LoadBitmapFile(temp.Path + NumberedTempFileName(section::SplashBitmap));
  const int width = startup.SplashPicture ? startup.SplashPicture->Width() : 0;
  const int height = startup.SplashPicture ? startup.SplashPicture->Height() : 0;
  window.SetBounds({window.Left(), window.Top(), width, height});
  window.CenterOnScreen();
  window.SetVisible(true);
  window.SetBackgroundBitmap(startup.SplashPicture ? &*startup.SplashPicture : nullptr);
  Application::ProcessMessages();
  const int32_t time = settings.OptionInt(setting::SplashTime);
  if (time > 0) Sleep(static_cast<DWORD>(time));
}

void MakeOpaque(StartupWindow& startup) { startup.Window().SetOpacity(255); }

}  // namespace setup::ui
