#include "runtime/splash_step_win.h"

#include "package/setting_index.h"
#include "ui/splash_screen.h"

namespace setup {

void ShowSplashStep(SetupContext& context) {
  const SetupSettings& settings = context.Package.Tables.Settings;
  if (!context.Startup) return;  // a silent run shows none
  if (settings.IsOptionSet(setting::ShowSplash)) {
    context.Run.Log.Line("splash shown for " + std::to_string(settings.OptionInt(setting::SplashTime)) + " ms");
    ui::PresentSplash(*context.Startup, settings, context.TempFolder);
  }
  ui::MakeOpaque(*context.Startup);
}

}  // namespace setup
