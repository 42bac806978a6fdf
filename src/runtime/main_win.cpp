// Process entry of the setup runtime.

#include <string>
#include <vector>

#include "base/process_end_win.h"
#include "base/win_dll_search.h"
#include "runtime/setup_context_win.h"
#include "runtime/setup_driver_win.h"
#include "runtime/uninstaller_handoff_win.h"
#include "ui/page_flow.h"
#include "ui/toolkit/application.h"
#include "ui/wizard_record.h"

int main(int argc, char** argv) {
  setup::RestrictDllSearchPath();
  const std::vector<std::string> arguments(argv, argv + argc);

  // Lives until the process ends: every end goes through EndProcess, never back through here.
  setup::SetupContext context;
  setup::RunSetupDriver(context, arguments);
  if (!context.Run.InstallMode) setup::TakeOverLauncherLink(context);

  const auto wizard = setup::ui::BuildWizard({context.Application.Handle(), context.Run, context.Package,
                                              context.Install, context.TempFolder, &context.Startup.Window()});
  context.Startup.BringWizardToFront = [&wizard] { setup::ui::BringWizardToFront(*wizard); };
  // Every run ends inside the loop, through EndProcess.
  setup::ui::Application::Run();
  setup::EndProcess(setup::ExitCode::Finished);
}
