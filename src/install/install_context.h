#pragma once
// The state the installation steps work on: the installation folder (the wizard keeps it in
// step with its folder edit), the run state, the package and the machine's folder answers.

#include <string>
#include <string_view>

#include "base/temp_work_folder_win.h"
#include "install/folder_codes.h"
#include "install/run_state.h"
#include "package/package.h"

namespace setup {

struct InstallContext {
  RunState& Run;
  SetupPackage& Package;
  const MachineFolders& Machine;
  const TempWorkFolder& TempFolder;  // the run's own temporary folder
  std::string InstallDir;            // always ends in one backslash

  const SetupSettings& Settings() const { return Package.Tables.Settings; }
  const LanguageTexts& Texts() const { return Package.Tables.Texts; }
};

std::string FolderValue(const InstallContext& context, int code);
std::string ExpandPath(const InstallContext& context, std::string_view text);

}  // namespace setup
