// Process entry of the setup runtime: the start-up steps, then either the silent run or the
// wizard's message loop, and one end.

#include <memory>
#include <string>
#include <vector>

#include "base/ansi_path_win.h"
#include "base/run_end_win.h"
#include "base/win_dll_search.h"
#include "runtime/setup_context_win.h"
#include "runtime/setup_driver_win.h"
#include "runtime/silent_run_win.h"
#include "runtime/uninstaller_handoff_win.h"
#include "ui/page_flow.h"
#include "ui/toolkit/application.h"
#include "ui/wizard_record.h"

namespace {

// The run up to the moment its end is decided: the exit code. Wherever an end is decided
// before that (a refusal, the language dialog cancelled, the help shown), EndRun unwinds to
// here with its code.
setup::ExitCode RunUntilItsEnd(setup::SetupContext& context, const std::vector<std::string>& arguments,
                               bool packageOutOfReach, std::unique_ptr<setup::ui::WizardRecord>& wizard) {
  setup::TakeOverLauncherLink(context);
  setup::RunSetupDriver(context, arguments, packageOutOfReach);
  if (context.Run.SilentMode) return setup::RunSilently(context);

  wizard = setup::ui::BuildWizard({context.Application.Handle(), context.Run, context.Package, context.Install,
                                   context.TempFolder, &context.Startup->Window(),
                                   [&context] { return context.LogFile.Keep(); }});
  context.Startup->BringWizardToFront = [&wizard] { setup::ui::BringWizardToFront(*wizard); };
  // An interactive run's end is decided inside the loop: the user cancels or leaves the last page.
  setup::ui::Application::Run();
  return setup::EndingCode().value_or(setup::ExitCode::Finished);
}

}  // namespace

int main(int argc, char** argv) {
  setup::RestrictDllSearchPath();
  // What every end of the run does; the steps that set it know what they keep.
  const setup::RunEnd runEnd;
  std::vector<std::string> arguments(argv, argv + argc);
  // The package path as the ANSI functions can open it, even from a folder whose name the
  // code page cannot spell or whose path passes MAX_PATH.
  const setup::ArgumentPath packageFile = setup::AnsiPathArgument(1);
  if (packageFile.Reach == setup::PathReach::Reachable && argc > 1) arguments[1] = packageFile.Ansi;

  // Both live until the process ends: the end's steps use the context, and the wizard's
  // windows stay up while they run, as they did before the end was decided.
  setup::SetupContext context;
  std::unique_ptr<setup::ui::WizardRecord> wizard;
  setup::ExitCode code;
  try {
    code = RunUntilItsEnd(context, arguments, packageFile.Reach == setup::PathReach::OutOfReach, wizard);
  } catch (const setup::RunEnding& ending) {
    code = ending.Code();
  }
  setup::EndProcess(code);
}
