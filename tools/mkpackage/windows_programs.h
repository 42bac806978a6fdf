#pragma once
// Where the builder finds launcher.exe and setuprt.exe, the Windows programs it joins to every
// setup.exe, when the command line names neither: the first of a list of folders that holds
// both (the installed prefix's share/setuprt, the build tree they were built in).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace setup::builder {

inline constexpr const char* kLauncherName = "launcher.exe";
inline constexpr const char* kRuntimeName = "setuprt.exe";

struct WindowsPrograms {
  std::string launcher;
  std::string runtime;
};

std::optional<WindowsPrograms> FindWindowsPrograms(const std::vector<std::filesystem::path>& folders);

}  // namespace setup::builder
