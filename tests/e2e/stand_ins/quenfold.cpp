// Stands in for the builder program that the runtime's "test" start launches: it leaves
// "quenfold.ran" next to itself, holding the folder it was started in.

#include <windows.h>

#include <string>

int main() {
  char self[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return 1;
  std::string record(self, length);
  record = record.substr(0, record.find_last_of('\\') + 1) + "quenfold.ran";

  char current[MAX_PATH];
  const DWORD currentLength = GetCurrentDirectoryA(MAX_PATH, current);
  // Written under another name first, so a watcher never reads a half-written record.
  const std::string part = record + ".part";
  const HANDLE file =
      CreateFileA(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, current, currentLength, &written, nullptr);
  CloseHandle(file);
  return MoveFileExA(part.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
