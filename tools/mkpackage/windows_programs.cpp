/*
 * Walks the candidate folders in the order given and returns the paths of both programs from the
 * first folder that holds the two together, or nullopt.
 */
#include "windows_programs.h"

namespace setup::builder {

std::optional<WindowsPrograms> FindWindowsPrograms(const std::vector<std::filesystem::path>& folders) {
  for (const std::filesystem::path& folder : folders) {
    std::error_code error;
    const std::filesystem::path launcher = folder / kLauncherName, runtime = folder / kRuntimeName;
    // The error_code overloads do not throw, so a missing or unreadable folder just counts as no
    // match and the search goes on.
    if (std::filesystem::is_regular_file(launcher, error) && std::filesystem::is_regular_file(runtime, error))
      return WindowsPrograms{launcher.string(), runtime.string()};
  }
  return std::nullopt;
}

}  // namespace setup::builder
