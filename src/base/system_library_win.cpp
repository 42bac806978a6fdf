#include "base/system_library_win.h"

#include <string>

namespace setup {

HMODULE LoadSystemLibrary(const char* fileName) {
  char folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::string path = std::string(folder) + "\\" + fileName;
  // A module loaded before (by the same path) is only referenced again, so repeated calls
  // cost a lookup; the reference is kept until the process ends.
  return LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace setup
