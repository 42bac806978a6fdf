#pragma once
// The objects one run lives on, created by the entry and passed by reference to every step.

#include <optional>

#include "base/run_refusal_win.h"
#include "base/temp_work_folder_win.h"
#include "install/install_context.h"
#include "install/machine_folders_win.h"
#include "install/run_state.h"
#include "package/package.h"
#include "runtime/run_log_file_win.h"
#include "ui/startup_window.h"
#include "ui/toolkit/application.h"

namespace setup {

struct SetupContext {
  // Its window is made at its first use: a silent run never makes it, and needs no desktop.
  ui::Application Application{[this] { RefuseRunWithoutWindows(Run.Log); }};
  // An interactive run's only: the splash, the background and the wizard's backdrop.
  std::optional<ui::StartupWindow> Startup;
  RunState Run;
  SetupPackage Package;
  TempWorkFolder TempFolder;  // created by the driver
  RunLogFile LogFile;
  WindowsMachineFolders Machine;
  InstallContext Install{Run, Package, Machine, TempFolder, {}};
};

// The owner of the run's message boxes. A silent run shows none, so it makes no window for them.
inline HWND MessageBoxOwner(const SetupContext& context) {
  return context.Run.SilentMode ? nullptr : context.Application.Handle();
}

}  // namespace setup
