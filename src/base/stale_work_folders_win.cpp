/*
 * Searches the temporary folder once per work folder prefix, and tries to remove each match that
 * is a real folder with a fully valid name.
 */
#include "base/stale_work_folders_win.h"

#include <windows.h>

#include "base/held_folder_win.h"
#include "base/win_handles.h"
#include "base/work_folder_names.h"

namespace setup {
namespace {

bool HasPrefixAndDigits(const std::string& name, const char* prefix) {
  const std::string start(prefix);
  // The exact length makes the loop below check precisely kWorkFolderDigits characters, and
  // rejects longer names that merely start alike.
  if (name.size() != start.size() + kWorkFolderDigits || name.compare(0, start.size(), start) != 0) return false;
  for (size_t i = start.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

bool IsWorkFolderName(const std::string& name) {
  return HasPrefixAndDigits(name, kWorkFolderPrefix) || HasPrefixAndDigits(name, kLauncherFolderPrefix);
}

std::vector<std::string> RemoveStaleWorkFolders(const std::string& tempFolder) {
  std::vector<std::string> removed;
  for (const char* prefix : {kWorkFolderPrefix, kLauncherFolderPrefix}) {
    WIN32_FIND_DATAA entry;
    const UniqueFindHandle search(FindFirstFileA((tempFolder + prefix + "*").c_str(), &entry));
    // No match for this prefix; the other one is still tried.
    if (!search) continue;
    do {
      const std::string path = tempFolder + entry.cFileName;
      // A junction or directory link carries both attributes, so the masked value differs from
      // FILE_ATTRIBUTE_DIRECTORY alone and the link is left in place.
      const bool realFolder = (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) ==
                              FILE_ATTRIBUTE_DIRECTORY;
      // The wildcard lets any ending through, so the whole name is checked before the removal is
      // tried; a folder that fails to go is not reported.
      if (realFolder && IsWorkFolderName(entry.cFileName) && RemoveUnheldFolder(path)) removed.push_back(path);
    } while (FindNextFileA(search.Get(), &entry));
  }
  return removed;
}

}  // namespace setup
