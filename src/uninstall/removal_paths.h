#pragma once
// The path rules of the removal. The uninstaller deletes what a log and a package name, so
// every path is checked before anything is deleted: only plain absolute paths, never with a
// wildcard, never a drive root or one of the machine's own folders (nor a folder holding one).

#include <string>
#include <vector>

namespace setup {

// The path up to its last "\", "/" or ":", with one trailing backslash removed; a folder
// path that ends with a backslash gives itself without it.
std::string ParentPath(const std::string& path);

// "X:\..." or "\\server\share\...".
bool IsAbsolutePath(const std::string& path);
bool HasWildcard(const std::string& path);

// The absolute path with "/" as "\", "." and ".." components resolved, repeated and trailing
// separators dropped; empty when the path is not absolute or ".." climbs above its root.
std::string NormalizedPath(const std::string& path);

// "X:" or "\\server\share" (normalised form), or less.
bool IsDriveRootOrLess(const std::string& normalized);

// The machine's own folders, which no removal deletes.
class ProtectedFolders {
 public:
  explicit ProtectedFolders(const std::vector<std::string>& folders);
  // A drive root, one of the folders, or a folder that holds one of them (compared without
  // regard to ASCII letter case). `path` in any form; a path that cannot be normalised is
  // protected too.
  bool Covers(const std::string& path) const;

 private:
  std::vector<std::string> folders_;  // normalised, lower case
};

// Why a path given to the removal is passed over, or nothing when it may be deleted.
enum class PathRefusal { None, NotAbsolute, Wildcard, Protected };
PathRefusal CheckRemovalPath(const std::string& path, const ProtectedFolders& protectedFolders);

// The installation folder recorded in the log, with one trailing backslash, or empty when it
// is not a folder the uninstaller may work in.
std::string UsableInstallDir(const std::string& recorded, const ProtectedFolders& protectedFolders);

}  // namespace setup
