#pragma once
// The folder codes' answers from this Windows machine: shell special folders, the kernel's
// folders and names, and the Quick Launch mapping read from the registry without writing.

#include "install/folder_codes.h"

namespace setup {

class WindowsMachineFolders final : public MachineFolders {
 public:
  std::string ShellFolder(int csidl) const override;
  std::string WindowsFolder() const override;
  std::string SystemFolder() const override;
  std::string TempFolder() const override;
  std::string UserName() const override;
  std::string ComputerName() const override;
  std::string QuickLaunchMapping() const override;
  bool DirectoryExists(const std::string& path) const override;
  std::string ShortPath(const std::string& path) const override;
};

}  // namespace setup
