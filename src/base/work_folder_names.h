#pragma once
// The names of the folders that runs make in the user's temporary folder: a prefix and eight
// lowercase hexadecimal digits. The runtime's working folder and the launcher's folder for the
// runtime copy; a later run recognises folders of these names as left by a killed run.

#include <cstddef>

namespace setup {

inline constexpr char kWorkFolderPrefix[] = "$inst-";
inline constexpr char kLauncherFolderPrefix[] = "setup-";
inline constexpr size_t kWorkFolderDigits = 8;

}  // namespace setup
