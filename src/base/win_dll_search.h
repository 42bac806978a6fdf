#pragma once
// Keeps DLLs planted next to the program (a download folder, the temporary folder) out of the
// search: only the system folder is searched. Call first thing in every Windows program.

#include <windows.h>

namespace setup {

inline void RestrictDllSearchPath() {
  // Looked up at run time: systems without the update that added it lack the export.
  using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
  const HMODULE kernel = GetModuleHandleA("kernel32.dll");
  const auto setDefault = kernel ? reinterpret_cast<SetDefaultDllDirectoriesFn>(
                                       reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")))
                                 : nullptr;
  if (setDefault && setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32)) return;
  // The fallback at least drops the current folder from the search.
  SetDllDirectoryA("");
}

}  // namespace setup
