// Stands in for the runtime inside a launcher-built setup file: it writes where it runs from
// and every argument it received, one per line, to the file named by STAND_IN_RECORD, and
// reports the exit code named by STAND_IN_EXIT_CODE to its launcher, unless STAND_IN_NO_REPORT
// is set: then it ends with that code unreported, as a killed runtime would.

#include <windows.h>

#include <cstdlib>
#include <string>

#include "launcher_report.h"

int main(int argc, char** argv) {
  char recordPath[MAX_PATH];
  if (!GetEnvironmentVariableA("STAND_IN_RECORD", recordPath, MAX_PATH)) return 100;
  char self[MAX_PATH];
  const DWORD selfLength = GetModuleFileNameA(nullptr, self, MAX_PATH);

  std::string record(self, selfLength);
  record += '\n';
  for (int i = 1; i < argc; ++i) record += std::string(argv[i]) + '\n';

  const HANDLE file = CreateFileA(recordPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 101;
  DWORD written = 0;
  WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
  CloseHandle(file);

  char exitCode[16];
  const DWORD code =
      GetEnvironmentVariableA("STAND_IN_EXIT_CODE", exitCode, sizeof(exitCode)) ? std::atoi(exitCode) : 0;
  stand_in::LinkHandles link;
  if (!GetEnvironmentVariableA("STAND_IN_NO_REPORT", exitCode, sizeof(exitCode)) && stand_in::ReadLink(link))
    stand_in::Report(link, code, false);
  return static_cast<int>(code);
}
