#include "install/folder_codes.h"

#include "base/path_parts.h"

namespace setup {
namespace {

struct ShellRow {
  int code;
  int csidl;
};

// Codes whose value is a shell special folder, by the shell's CSIDL numbers.
constexpr ShellRow kShellFolders[] = {
    {6, 0x0000},   // desktop
    {8, 0x0002},   // Start menu programs
    {9, 0x000B},   // Start menu
    {10, 0x0005},  // My Documents
    {11, 0x0006},  // Favorites
    {12, 0x0009},  // Send To
    {13, 0x0028},  // user profile
    {14, 0x0007},  // Startup
    {15, 0x0014},  // Fonts
    {16, 0x002B},  // Common Files
    {23, 0x001C},  // local (not roaming) application data
    {26, 0x001A},  // application data
    {27, 0x0023},  // all users' application data
    {28, 0x0019},  // all users' desktop
    {29, 0x002E},  // all users' documents
    {30, 0x001F},  // all users' favorites
    {31, 0x0017},  // all users' Start menu programs
    {32, 0x0016},  // all users' Start menu
    {33, 0x0018},  // all users' Startup
    {34, 0x0015},  // Templates
    {35, 0x002D},  // all users' templates
};

constexpr int kCsidlProgramFiles = 0x0026;
constexpr int kCsidlAppData = 0x001A;
constexpr char kQuickLaunchBelowAppData[] = "\\Microsoft\\Internet Explorer\\Quick Launch";

std::string QuickLaunchFolder(const MachineFolders& machine) {
  std::string folder = machine.QuickLaunchMapping();
  if (folder.empty()) {
    const std::string appData = machine.ShellFolder(kCsidlAppData);
    if (appData.empty()) return {};
    folder = appData + kQuickLaunchBelowAppData;
  }
  return machine.DirectoryExists(folder) ? folder : std::string();
}

std::string RawValue(int code, const FolderInputs& inputs, const MachineFolders& machine) {
  for (const ShellRow& row : kShellFolders)
    if (row.code == code) return machine.ShellFolder(row.csidl);
  if (code >= folder_code::ShortFormFirst && code <= folder_code::ShortFormLast) {
    const std::string full = FolderValue(code - folder_code::ShortFormOffset, inputs, machine);
    return full.empty() ? std::string() : machine.ShortPath(full);
  }
  if (code >= folder_code::RegistryValueFirst && code <= folder_code::RegistryValueLast) {
    const size_t index = static_cast<size_t>(code - folder_code::RegistryValueFirst);
    return index < inputs.RegistryValues.size() ? inputs.RegistryValues[index] : std::string();
  }
  switch (code) {
    case 1: {
      std::string folder = machine.ShellFolder(kCsidlProgramFiles);
      if (folder.empty()) {
        const std::string windows = machine.WindowsFolder();
        if (!windows.empty()) folder = windows.substr(0, 1) + ":\\Program Files";
      }
      return folder;
    }
    case 2:
      return machine.WindowsFolder();
    case 3:
      return machine.SystemFolder();
    case 4:
      return inputs.InstallDir;
    case 5:
      return machine.TempFolder();
    case 7:
      return QuickLaunchFolder(machine);
    case 17:
      return machine.WindowsFolder().substr(0, 3);
    case 18:
      return FolderPart(inputs.PackageFile);
    case 20:
      return machine.UserName();
    case 21:
      return inputs.SelectedLanguageName;
    case 22:
      return machine.ComputerName();
    default:
      return {};
  }
}

}  // namespace

std::string FolderValue(int code, const FolderInputs& inputs, const MachineFolders& machine) {
  return WithoutTrailingBackslash(RawValue(code, inputs, machine));
}

}  // namespace setup
