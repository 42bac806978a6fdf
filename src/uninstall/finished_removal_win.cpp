/*
 * Recognises a folder whose one remaining entry is the uninstaller, by listing it and comparing
 * names. A missing uninstaller, a folder the guard refuses or a listing that cannot start gives
 * false.
 */
#include "uninstall/finished_removal_win.h"

#include <windows.h>

#include "base/path_parts.h"
#include "base/win_handles.h"

namespace setup {
namespace {

// The name the folder holds the file under: a short (8.3) spelling gives the long one.
std::string StoredName(const std::string& path) {
  WIN32_FIND_DATAA found;
  const UniqueFindHandle search(FindFirstFileA(path.c_str(), &found));
  return search ? found.cFileName : std::string();
}

}  // namespace

bool OnlyTheUninstallerIsLeft(const std::string& uninstaller, RemovalGuard& guard) {
  const std::string folder = FolderPart(uninstaller);
  const std::string own = StoredName(uninstaller);
  if (own.empty() || UsableInstallDir(folder, guard).empty()) return false;
  WIN32_FIND_DATAA found;
  const UniqueFindHandle search(FindFirstFileA((folder + "*").c_str(), &found));
  if (!search) return false;
  do {
    const std::string name = found.cFileName;
    // The listing gives long names, so a path ending in UNINST~1.EXE matches only through its
    // stored name. Even an empty subfolder counts as something left.
    if (name != "." && name != ".." && lstrcmpiA(name.c_str(), own.c_str()) != 0) return false;
  } while (FindNextFileA(search.Get(), &found));
  return true;
}

}  // namespace setup
