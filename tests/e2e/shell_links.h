#pragma once
// Shortcut files read back the way the shell reads them: through the shell link object.

#include <optional>
#include <string>

namespace test_support {

struct LinkFields {
  std::string target, arguments, description, workingFolder, iconFile;
  int iconIndex = 0;
};

// The link at `path`; nothing when it cannot be loaded.
std::optional<LinkFields> LoadLink(const std::string& path);

// The file-system path of the shell's special folder with this CSIDL.
std::string ShellFolder(int csidl);

}  // namespace test_support
