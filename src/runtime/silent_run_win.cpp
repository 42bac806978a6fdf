#include "runtime/silent_run_win.h"

#include <functional>
#include <optional>

#include "base/path_parts.h"
#include "base/run_end_win.h"
#include "install/installation_win.h"
#include "package/setting_index.h"
#include "package/text_index.h"
#include "runtime/silent_ui_win.h"
#include "ui/progress_window.h"
#include "uninstall/run_uninstall_win.h"

namespace setup {
namespace {

// What the wizard's pages hold before anyone touches them.
void TakePackageChoices(InstallContext& install) {
  const SetupSettings& settings = install.Settings();
  install.InstallDir = WithTrailingBackslash(ExpandPath(install, settings.Text(setting::DefaultInstallDir)));
  install.Shortcuts = DefaultShortcutChoices(settings);
}

// Cancel in the progress window ends the run at once: a silent run asks nothing. The
// installation is left at its next message pump.
std::function<void()> CancelHandler(const RunState& run) {
  if (run.NoCancel) return {};
  return [&run] {
    run.Log.Line("cancelled in the progress window");
    EndRun(ExitCode::Cancelled);
  };
}

// A silent run cannot restart the machine itself; the restart the package offers is left to
// the deployment tool that started the run, told by the conventional "restart required" code.
ExitCode SilentSetupExitCode(const InstallContext& install) {
  const ExitCode finished = FinishedExitCode(install.Run);
  const SetupSettings& settings = install.Settings();
  if (finished != ExitCode::Finished || !settings.IsOptionSet(setting::OfferRestart) ||
      settings.IsOptionSet(setting::NoRestartExitCode))
    return finished;
  install.Run.Log.Line("the package offers a restart: exit code 3010 asks the caller for one");
  return ExitCode::RestartNeeded;
}

}  // namespace

ExitCode RunSilently(SetupContext& context) {
  RunState& run = context.Run;
  if (!run.InstallMode) {
    SilentUninstallerUi ui;
    RunUninstall(context.Install, ui);
    // The items not done are named in the run log, kept even without /LOG.
    if (run.Log.FailedItemCount() > 0) context.LogFile.Keep();
    return FinishedExitCode(run);
  }
  TakePackageChoices(context.Install);
  const std::string startMessage = context.Package.Tables.Settings.Text(setting::StartMessage);
  if (startMessage != "0") run.Log.Line("start message (silent, not shown): " + startMessage);
  std::optional<ui::ProgressWindow> progress;
  if (run.ShowProgress)
    progress.emplace(context.Application.Handle(), context.Application.Caption(),
                     context.Package.Tables.Texts.Text(text::CancelCaption), CancelHandler(run));
  SilentInstallerUi ui(context, progress ? &progress->Progress() : nullptr);
  RunInstallation(context.Install, ui);
  return SilentSetupExitCode(context.Install);
}

}  // namespace setup
