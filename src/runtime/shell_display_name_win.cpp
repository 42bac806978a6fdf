#include "runtime/shell_display_name_win.h"

#include <windows.h>
#include <shellapi.h>

#include "base/win_handles.h"

namespace setup {

std::optional<std::string> ShellDisplayName(const std::string& path) {
  // Wildcards would let the search below report some other entry.
  if (path.find_first_of("*?") != std::string::npos) return std::nullopt;

  // A path that is not there has no name to show; asked first, it spares the shell's call,
  // which loads the COM libraries into the process.
  WIN32_FIND_DATAA found{};
  const UniqueFindHandle search(FindFirstFileA(path.c_str(), &found));
  if (!search) return std::nullopt;
  SHFILEINFOA info{};
  if (!SHGetFileInfoA(path.c_str(), 0, &info, sizeof(info), SHGFI_DISPLAYNAME) || info.szDisplayName[0] == '\0') {
    return std::nullopt;
  }
  if (lstrcmpiA(info.szDisplayName, found.cFileName) != 0) return std::nullopt;
  return std::string(info.szDisplayName);
}

}  // namespace setup
