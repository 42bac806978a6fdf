// Stands in for a registration tool planted beside a setup file, where a search of the
// program's folder or the current folder would find it: it appends "planted|<command line>"
// to the file named by STAND_IN_LOG. A setup must never start it.

#include <windows.h>

#include <string>

int main() {
  char path[MAX_PATH];
  if (!GetEnvironmentVariableA("STAND_IN_LOG", path, MAX_PATH)) return 1;
  const HANDLE file = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  const std::string line = std::string("planted|") + GetCommandLineA() + "\n";
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
  return 0;
}
