#pragma once
// What makes a path a real absolute Windows folder: the installation folder must be one
// before anything is written, and every destination must lie on one.

#include <optional>
#include <string>

namespace setup {

// A drive-letter path ("C:\...") or a UNC path ("\\server\share\..."), with "\" or "/" as
// separators. Relative, drive-relative ("C:x"), rooted ("\x") and device paths are not.
bool IsAbsoluteWindowsPath(const std::string& path);

// The root of the volume `path` lies on, as the free-space query takes it: "C:\" or
// "\\server\share\" (separators made backslashes); empty when the path is not absolute.
std::string VolumeRoot(const std::string& path);

// Why `folder` cannot be an installation folder by its form alone, or nullopt: it must be
// absolute and no name in it may hold a character Windows forbids (control characters and
// < > : " | ? *).
std::optional<std::string> InstallFolderFormProblem(const std::string& folder);

}  // namespace setup
