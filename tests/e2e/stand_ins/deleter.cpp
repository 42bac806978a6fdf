// Stands in for an uninstaller's runtime at the end of a removal: it reports the exit code
// named by STAND_IN_EXIT_CODE through the launcher's link, waits for the launcher to end,
// then deletes the file named by argument 1 (the Uninstall.exe that started it) and writes
// "deleted" or "kept" to the file named by STAND_IN_RECORD.

#include <windows.h>

#include <cstdlib>

#include "launcher_report.h"

int main(int argc, char** argv) {
  char recordPath[MAX_PATH], exitCode[16];
  stand_in::LinkHandles link;
  if (argc < 2 || !GetEnvironmentVariableA("STAND_IN_RECORD", recordPath, MAX_PATH) || !stand_in::ReadLink(link))
    return 100;
  const DWORD code =
      GetEnvironmentVariableA("STAND_IN_EXIT_CODE", exitCode, sizeof(exitCode)) ? std::atoi(exitCode) : 0;
  stand_in::Report(link, code, true);
  WaitForSingleObject(link.launcher, 10000);
  bool deleted = false;
  for (int attempt = 0; attempt < 40 && !deleted; ++attempt) {
    deleted = DeleteFileA(argv[1]);
    if (!deleted) Sleep(50);
  }
  const HANDLE file = CreateFileA(recordPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 101;
  const char* text = deleted ? "deleted" : "kept";
  DWORD written = 0;
  WriteFile(file, text, lstrlenA(text), &written, nullptr);
  CloseHandle(file);
  return 0;
}
