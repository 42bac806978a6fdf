#pragma once
// Plain file-system access for checking what a run left on disk, independent of the runtime's
// own file code so that a fault there cannot hide itself.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// Nothing when the file cannot be read, so a missing file never looks like an empty one.
std::optional<std::string> ReadFileText(const std::string& path);
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// Removes the folder (or file) with everything in it: read-only files, names outside the ANSI
// code page, and symbolic links as links, never what they point to. False when it is still
// there afterwards.
bool RemoveTree(const std::string& path);
// The Unix path of a Windows path, or empty when Wine cannot name it.
std::string UnixPath(const std::string& windowsPath);
// Starts a Unix program by its Unix path (Wine runs it beside this process) with a UTF-8
// command line; nothing tells when it ends, so the caller waits for what it makes or removes.
bool StartUnixProgram(const std::string& commandLine);
// The user's temporary folder, with its trailing backslash.
std::string TempFolder();

}  // namespace test_support
