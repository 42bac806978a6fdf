#pragma once
// The file-system questions and the one folder operation that several layers share.

#include <string>

namespace setup {

// A file (not a folder) exists at `path`.
bool FileExists(const std::string& path);

// A folder exists at `path`.
bool FolderExists(const std::string& path);

// Creates the folder and every missing folder above it (a trailing backslash is allowed);
// drive roots and the empty start of a UNC or rooted path are never created. True when the
// folder exists afterwards.
bool CreateFolderChain(const std::string& folder);

// The user's temporary folder with its trailing backslash; empty when the system has none.
std::string UserTempFolder();

}  // namespace setup
