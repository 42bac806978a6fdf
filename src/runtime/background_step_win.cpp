#include "runtime/background_step_win.h"

#include "package/setting_index.h"
#include "ui/background_screen.h"

namespace setup {

void ShowBackgroundStep(SetupContext& context) {
  if (!context.Startup) return;  // a silent run shows none
  if (context.Package.Tables.Settings.IsOptionSet(setting::ShowBackgroundWindow)) {
    context.Run.Log.Line("background screen shown");
    ui::BuildBackgroundScreen(*context.Startup, context.Install, context.TempFolder);
  } else {
    context.Startup->Window().SetVisible(false);
  }
}

}  // namespace setup
