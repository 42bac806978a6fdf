#pragma once
// DLLs outside Windows' KnownDLLs list are never imported: they are loaded here, by their full
// path in the system folder, so a copy planted beside the program or in the current folder
// cannot take their place.

#include <windows.h>

namespace setup {

// The module `fileName` (e.g. "comctl32.dll") from the system folder, loaded once and kept
// for the rest of the process; null when it cannot be loaded.
HMODULE LoadSystemLibrary(const char* fileName);

// The export `procName` of that module as a function pointer of type Fn; null when the module
// or the export is missing.
template <typename Fn>
Fn SystemProc(const char* fileName, const char* procName) {
  const HMODULE module = LoadSystemLibrary(fileName);
  return module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, procName))) : nullptr;
}

}  // namespace setup
