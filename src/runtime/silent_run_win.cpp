#include "runtime/silent_run_win.h"

#include "base/path_parts.h"
#include "install/installation_win.h"
#include "package/setting_index.h"
#include "runtime/silent_ui_win.h"
#include "uninstall/run_uninstall_win.h"

namespace setup {
namespace {

// What the wizard's pages hold before anyone touches them.
void TakePackageChoices(InstallContext& install) {
  const SetupSettings& settings = install.Settings();
  install.InstallDir = WithTrailingBackslash(ExpandPath(install, settings.Text(setting::DefaultInstallDir)));
  install.Shortcuts = DefaultShortcutChoices(settings);
}

}  // namespace

ExitCode RunSilently(SetupContext& context) {
  RunState& run = context.Run;
  if (!run.InstallMode) {
    SilentUninstallerUi ui;
    RunUninstall(context.Install, ui);
    return FinishedExitCode(run);
  }
  TakePackageChoices(context.Install);
  const std::string startMessage = context.Package.Tables.Settings.Text(setting::StartMessage);
  if (startMessage != "0") run.Log.Line("start message (silent, not shown): " + startMessage);
  SilentInstallerUi ui(context);
  RunInstallation(context.Install, ui);
  return FinishedExitCode(run);
}

}  // namespace setup
