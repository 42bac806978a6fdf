#pragma once
// The text of Uninstall.ini: section [f] lists what the installation made, section [s] holds
// the count, the installation folder and the language index.

#include <cstdint>
#include <string>
#include <vector>

namespace setup {

inline constexpr char kUninstallerName[] = "Uninstall.exe";
inline constexpr char kUninstallLogName[] = "Uninstall.ini";

// Every line ends with CR LF; there is nothing else in the file.
std::string FormatUninstallLog(const std::vector<std::string>& installedItems, const std::string& installDir,
                               uint8_t languageIndex);

}  // namespace setup
