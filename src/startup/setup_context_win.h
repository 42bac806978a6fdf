#pragma once
// The objects one run lives on, created by the entry and passed by reference to every step.

#include "startup/package.h"
#include "startup/run_state.h"
#include "startup/temp_work_folder_win.h"
#include "ui/toolkit/application.h"

namespace setup {

struct SetupContext {
  ui::Application Application;
  RunState Run;
  SetupPackage Package;
  TempWorkFolder TempFolder = LocateTempWorkFolder();
};

}  // namespace setup
