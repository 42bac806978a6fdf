#pragma once
// The name the shell displays for a file or folder, for the "/P=" normalisation.

#include <optional>
#include <string>

namespace setup {

// The shell's display name of the last component of `path`, when the shell reports one and
// it is a name of that very entry (the on-disk name, in whatever letter case the shell shows).
// Names the shell shortens (hidden extensions) or translates would change what the path
// means, so they are refused and the component stays as typed.
std::optional<std::string> ShellDisplayName(const std::string& path);

}  // namespace setup
