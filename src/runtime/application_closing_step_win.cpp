/*
 * Reads whether and by which caption applications are to be closed, from the setup's or the
 * removal's settings, and passes that on to CloseRunningApplications.
 */
#include "runtime/application_closing_step_win.h"

#include "package/setting_index.h"
#include "runtime/close_applications_win.h"

namespace setup {

void CloseConfiguredApplications(SetupContext& context) {
  const SetupSettings& settings = context.Package.Tables.Settings;
  const bool setup = context.Run.InstallMode;
  // Only an exact "0" skips the step; an empty setting goes on to close.
  if (!settings.IsOptionSet(setup ? setting::CloseAppsOnSetup : setting::CloseAppsOnUninstall)) return;
  const CloseTarget target{settings.Text(setup ? setting::SetupCloseTitle : setting::UninstallCloseTitle),
                           settings.IsOptionSet(setup ? setting::SetupCloseByPart : setting::UninstallCloseByPart)};
  const std::string how = target.ByPart ? "whose caption holds \"" : "captioned \"";
  context.Run.Log.Line("closing running applications " + how + target.Title + "\"");
  CloseRunningApplications(target, context.Run.Log);
}

}  // namespace setup
