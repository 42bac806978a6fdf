// Stands in for an uninstaller's runtime: it deletes the file named by argument 1 (the
// Uninstall.exe that started it) as the removal does, trying for a while because the real
// removal comes late, and writes "deleted" or "kept" to the file named by STAND_IN_RECORD.

#include <windows.h>

int main(int argc, char** argv) {
  char recordPath[MAX_PATH];
  if (argc < 2 || !GetEnvironmentVariableA("STAND_IN_RECORD", recordPath, MAX_PATH)) return 100;
  bool deleted = false;
  for (int attempt = 0; attempt < 100 && !deleted; ++attempt) {
    deleted = DeleteFileA(argv[1]);
    if (!deleted) Sleep(100);
  }
  const HANDLE file =
      CreateFileA(recordPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 101;
  const char* text = deleted ? "deleted" : "kept";
  DWORD written = 0;
  WriteFile(file, text, lstrlenA(text), &written, nullptr);
  CloseHandle(file);
  return 0;
}
