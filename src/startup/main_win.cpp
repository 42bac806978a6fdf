// Process entry of the setup runtime.

#include <string>
#include <vector>

#include "base/win_dll_search.h"
#include "startup/end_process_win.h"
#include "startup/setup_context_win.h"
#include "startup/setup_driver_win.h"

int main(int argc, char** argv) {
  setup::RestrictDllSearchPath();
  const std::vector<std::string> arguments(argv, argv + argc);

  // Lives until the process ends: every end goes through EndProcess, never back through here.
  setup::SetupContext context;
  setup::RunSetupDriver(context, arguments);

  // The wizard plugs in here: build it on `context` and run the message loop. Until it exists
  // a package that passed the driver ends as finished, cleaning up as every finished run does.
  setup::RemoveTempWorkFolder(context.TempFolder);
  setup::EndProcess(setup::ExitCode::Finished);
}
