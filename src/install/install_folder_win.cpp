#include "install/install_folder_win.h"

#include <windows.h>

#include "base/critical_error_boxes_win.h"
#include "install/install_folder.h"

namespace setup {

std::optional<std::string> InstallFolderProblem(const std::string& folder) {
  if (auto problem = InstallFolderFormProblem(folder)) return problem;
  CriticalErrorBoxesOff guard;
  const bool unc = folder[1] != ':';
  // Every level from the root down: the root must be a folder, any level that exists too.
  size_t level = unc ? folder.find_first_of("\\/", folder.find_first_of("\\/", 2) + 1) : 2;
  for (bool root = true;; root = false) {
    const std::string prefix = folder.substr(0, level) + (root ? "\\" : "");
    const DWORD attributes = GetFileAttributesA(prefix.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      if (root) return "its drive or share " + prefix + " is not there";
      break;  // the levels below are created by the installation
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return prefix + " is an existing file";
    if (level >= folder.size()) break;
    level = folder.find_first_of("\\/", level + 1);
    if (level == std::string::npos) level = folder.size();
  }
  return std::nullopt;
}

}  // namespace setup
