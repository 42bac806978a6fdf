#pragma once
// What each folder code stands for, computed afresh at every call from the machine's answers
// and from the run's own values.

#include <cstdint>
#include <string>
#include <vector>

namespace setup {

// The machine's answers that the folder codes are built from; the Windows layer asks the
// shell, the kernel and the registry, tests give fixed answers. Every query gives the empty
// text when the machine has no answer.
class MachineFolders {
 public:
  virtual ~MachineFolders() = default;
  // The file-system path of the shell's special folder with this CSIDL.
  virtual std::string ShellFolder(int csidl) const = 0;
  virtual std::string WindowsFolder() const = 0;
  virtual std::string SystemFolder() const = 0;
  virtual std::string TempFolder() const = 0;
  virtual std::string UserName() const = 0;
  virtual std::string ComputerName() const = 0;
  // The string value that maps the Quick Launch group to a folder; looked up read-only.
  virtual std::string QuickLaunchMapping() const = 0;
  virtual bool DirectoryExists(const std::string& path) const = 0;
  // The short (8.3) form of an existing path.
  virtual std::string ShortPath(const std::string& path) const = 0;
};

// The run's own values that some codes stand for.
struct FolderInputs {
  const std::string& InstallDir;
  // The setup file, or Uninstall.exe in the uninstaller (not the runtime's own copy).
  const std::string& PackageFile;
  const std::string& SelectedLanguageName;
  const std::vector<std::string>& RegistryValues;
};

namespace folder_code {
inline constexpr int ShortFormFirst = 41;
inline constexpr int ShortFormLast = 80;
inline constexpr int ShortFormOffset = 40;
inline constexpr int RegistryValueFirst = 81;
inline constexpr int RegistryValueLast = 100;
}  // namespace folder_code

// The value of one code with one trailing backslash removed; the empty text for codes
// outside the table.
std::string FolderValue(int code, const FolderInputs& inputs, const MachineFolders& machine);

}  // namespace setup
