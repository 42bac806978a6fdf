// Stands in for the program and the document application that a finished setup starts, and
// for a program that watches the end of the session. Every line it writes is appended to the
// file named by STAND_IN_LOG, fields separated by '|':
//
//   started|<creation time>|<current folder>|<raw command line>
//   ready|<time>                    (watch mode: its window exists)
//   query-end-session|<time>
//   end-session|<time>|<wParam>
//   font-change|<time>
//   watch-timeout|<time>
//
// Times are FILETIME values; the creation time is the one the system gave the process when it
// was started, so the order of two starts can be read from it whatever order they log in.
// Started with the single argument "--watch" it keeps a hidden top-level window for up to a
// minute and logs the session and font-change messages it receives.

#include <windows.h>

#include <cstring>
#include <string>

namespace {

std::string FileTimeText(const FILETIME& time) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  return std::to_string(value.QuadPart);
}

std::string Now() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return FileTimeText(now);
}

void Log(const std::string& line) {
  char path[MAX_PATH];
  if (!GetEnvironmentVariableA("STAND_IN_LOG", path, MAX_PATH)) return;
  // Appends are whole lines, so two stand-ins writing at once do not mix their lines.
  const HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  FlushFileBuffers(file);
  CloseHandle(file);
}

LRESULT CALLBACK WatchProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_QUERYENDSESSION:
      Log("query-end-session|" + Now());
      return TRUE;
    case WM_ENDSESSION:
      Log("end-session|" + Now() + "|" + std::to_string(wParam));
      return 0;
    case WM_FONTCHANGE:
      Log("font-change|" + Now());
      return 0;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

int Watch() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = WatchProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "FinishProgramWatch";
  RegisterClassA(&windowClass);
  CreateWindowA(windowClass.lpszClassName, "watch", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                windowClass.hInstance, nullptr);
  Log("ready|" + Now());
  SetTimer(nullptr, 0, 60000, nullptr);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER) break;
    DispatchMessageA(&message);
  }
  Log("watch-timeout|" + Now());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--watch") == 0) return Watch();
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  Log("started|" + FileTimeText(created) + "|" + folder + "|" + GetCommandLineA());
  return 0;
}
