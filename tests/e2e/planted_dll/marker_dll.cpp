// A DLL planted under a system DLL's name (comctl32.dll, msimg32.dll, riched20.dll): when any
// process loads it, it leaves "<its own name in lower case>.loaded" beside itself. It exports the functions
// the runtime uses from those DLLs, so a program that imported them would really load it.

// The system's header declares it as imported; this DLL is one that exports it.
#define TransparentBlt DeclaredTransparentBlt
#include <windows.h>
#undef TransparentBlt

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  char path[MAX_PATH + 16] = {};
  const DWORD length = GetModuleFileNameA(instance, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return TRUE;
  // The loader may name the module as an import table spells it ("COMCTL32.DLL").
  char* name = path;
  for (char* c = path; *c; ++c)
    if (*c == '\\') name = c + 1;
  CharLowerA(name);
  lstrcatA(path, ".loaded");
  const HANDLE marker = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (marker != INVALID_HANDLE_VALUE) CloseHandle(marker);
  return TRUE;
}

__declspec(dllexport) BOOL WINAPI InitCommonControlsEx(const void*) { return TRUE; }
__declspec(dllexport) void WINAPI InitCommonControls() {}
__declspec(dllexport) BOOL WINAPI TransparentBlt(HDC, int, int, int, int, HDC, int, int, int, int, UINT) {
  return TRUE;
}

}  // extern "C"
