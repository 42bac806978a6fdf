// Stands in for a program that a setup runs before or after its files. Started as
//
//   step_program.exe <tag> [--until <file>] [path...]
//
// it appends to the file named by STAND_IN_LOG, fields separated by '|':
//
//   ran|<tag>|<creation time>|<current folder>|<show code>
//   sees|<tag>|<path>|<1 or 0>      (for each path: whether a file exists there now)
//   ended|<tag>|<time>
//
// With --until it stays (without a window) until <file> exists, at most a minute, before it
// logs its end. Times are FILETIME values; the creation time is the system's.

#include <windows.h>

#include <cstring>
#include <string>

namespace {

constexpr DWORD kMaxWaitMs = 60000;
constexpr DWORD kPollMs = 50;

std::string FileTimeText(const FILETIME& time) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  return std::to_string(value.QuadPart);
}

void Log(const std::string& line) {
  char path[MAX_PATH];
  if (!GetEnvironmentVariableA("STAND_IN_LOG", path, MAX_PATH)) return;
  const HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

bool FileExists(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 1;
  const std::string tag = argv[1];
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  STARTUPINFOA startup{};
  GetStartupInfoA(&startup);
  const int show = startup.dwFlags & STARTF_USESHOWWINDOW ? startup.wShowWindow : -1;
  Log("ran|" + tag + "|" + FileTimeText(created) + "|" + folder + "|" + std::to_string(show));

  const char* until = nullptr;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--until") == 0 && i + 1 < argc) {
      until = argv[++i];
      continue;
    }
    Log("sees|" + tag + "|" + argv[i] + "|" + (FileExists(argv[i]) ? "1" : "0"));
  }
  for (DWORD waited = 0; until && !FileExists(until) && waited < kMaxWaitMs; waited += kPollMs) Sleep(kPollMs);
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  Log("ended|" + tag + "|" + FileTimeText(now));
  return 0;
}
