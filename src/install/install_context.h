#pragma once
// The state the installation steps work on: the run's choices (the wizard keeps them in step
// with its pages, a silent run takes the package's defaults), the run state, the package and
// the machine's folder answers.

#include <string>
#include <string_view>

#include "base/temp_work_folder_win.h"
#include "install/folder_codes.h"
#include "install/run_state.h"
#include "package/package.h"

namespace setup {

// What the user chose on the group and shortcut pages, read when the shortcuts are made.
struct ShortcutChoices {
  std::string Group;  // the group name as typed
  bool NoGroup = false;
  bool Desktop = false;
  bool StartMenu = false;
  bool QuickLaunch = false;
};

struct InstallContext {
  RunState& Run;
  SetupPackage& Package;
  const MachineFolders& Machine;
  const TempWorkFolder& TempFolder;  // the run's own temporary folder
  std::string InstallDir;            // always ends in one backslash
  ShortcutChoices Shortcuts{};

  const SetupSettings& Settings() const { return Package.Tables.Settings; }
  const LanguageTexts& Texts() const { return Package.Tables.Texts; }
};

// The group and shortcut pages as they start: the package's group name, every box ticked.
ShortcutChoices DefaultShortcutChoices(const SetupSettings& settings);

std::string FolderValue(const InstallContext& context, int code);
std::string ExpandPath(const InstallContext& context, std::string_view text);

}  // namespace setup
