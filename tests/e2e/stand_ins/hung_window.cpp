// Stands in for a program whose window has stopped answering: it shows a top-level window,
// appends "ready" to the file named by STAND_IN_LOG and then never reads its messages again
// (for two minutes, or until the test ends it).

#include <windows.h>

int main() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "HungWindowStandIn";
  RegisterClassA(&windowClass);
  const HWND window = CreateWindowA(windowClass.lpszClassName, "hung", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100,
                                    nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window) return 1;
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  char path[MAX_PATH];
  if (GetEnvironmentVariableA("STAND_IN_LOG", path, MAX_PATH)) {
    const HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, "ready\n", 6, &written, nullptr);
    CloseHandle(file);
  }
  Sleep(120000);
  return 0;
}
