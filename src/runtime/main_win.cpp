// Process entry of the setup runtime: the start-up steps, then either the silent run or the
// wizard's message loop, and one end.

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

int main(int argc, char** argv) {
  setup::RestrictDllSearchPath();
  // What every end of the run does; the steps that set it know what they keep.
  const setup::RunEnd runEnd;
  std::vector<std::string> arguments(argv, argv + argc);
  // The package path as the ANSI functions can open it, even from a folder whose name the
  // code page cannot spell or whose path passes MAX_PATH.
  const setup::ArgumentPath packageFile = setup::AnsiPathArgument(1);
  if (packageFile.Reach == setup::PathReach::Reachable && argc > 1) arguments[1] = packageFile.Ansi;

  // Lives until the process ends: every end goes through EndProcess.
  setup::SetupContext context;
  setup::TakeOverLauncherLink(context);
  setup::RunSetupDriver(context, arguments, packageFile.Reach == setup::PathReach::OutOfReach);

  if (context.Run.SilentMode) setup::EndProcess(setup::RunSilently(context));

  const auto wizard = setup::ui::BuildWizard({context.Application.Handle(), context.Run, context.Package,
                                              context.Install, context.TempFolder, &context.Startup->Window(),
                                              [&context] { return context.LogFile.Keep(); }});
  context.Startup->BringWizardToFront = [&wizard] { setup::ui::BringWizardToFront(*wizard); };
  // An interactive run ends inside the loop, when the user cancels or leaves the last page.
  setup::ui::Application::Run();
  setup::EndProcess(setup::ExitCode::Finished);
}
