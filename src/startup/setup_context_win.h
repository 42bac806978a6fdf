#pragma once
// The objects one run lives on, created by the entry and passed by reference to every step.

#include "startup/application_window_win.h"
#include "startup/package.h"
#include "startup/run_state.h"
#include "startup/temp_work_folder_win.h"

namespace setup {

struct SetupContext {
  ApplicationWindow Application;
  RunState Run;
  SetupPackage Package;
  TempWorkFolder TempFolder = LocateTempWorkFolder();
};

}  // namespace setup
