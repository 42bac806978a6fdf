// Stands in for a self-registering server library: the system's registration tool loads it
// and calls DllRegisterServer or DllUnregisterServer, which append "registered|<this
// library's path>" or "unregistered|<path>" to the file named by STAND_IN_LOG.

#include <windows.h>

#include <string>

namespace {
HMODULE self = nullptr;

HRESULT Mark(const char* what) {
  char path[MAX_PATH], log[MAX_PATH];
  const DWORD length = GetModuleFileNameA(self, path, MAX_PATH);
  if (!GetEnvironmentVariableA("STAND_IN_LOG", log, MAX_PATH)) return E_FAIL;
  const HANDLE file = CreateFileA(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return E_FAIL;
  const std::string line = std::string(what) + "|" + std::string(path, length) + "\n";
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
  return S_OK;
}
}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) self = instance;
  return TRUE;
}

extern "C" __declspec(dllexport) HRESULT WINAPI DllRegisterServer() { return Mark("registered"); }

extern "C" __declspec(dllexport) HRESULT WINAPI DllUnregisterServer() { return Mark("unregistered"); }
