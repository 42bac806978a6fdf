// Starting a program by a wide name. Wine's CreateProcess first turns the program's name into
// its long form in a buffer of MAX_PATH characters and does not check that it fit: for a
// program whose long path is longer, it goes on with whatever that buffer held, and the start
// fails with an error that varies from run to run (or starts another program); past 1024
// characters the expansion itself overruns a buffer and ends the caller. The system call
// beneath takes the name as given, as Windows' own CreateProcess does, so under Wine every
// program is started through it.

#include <windows.h>
#include <winternl.h>

#include "base/system_library_win.h"
#include "process_helpers.h"

namespace test_support {
namespace {

bool UnderWine() { return setup::SystemProc<const char*(CDECL*)()>("ntdll.dll", "wine_get_version") != nullptr; }

struct UserProcessInformation {
  ULONG Size;
  HANDLE Process;
  HANDLE Thread;
  CLIENT_ID ClientId;
  BYTE ImageInformation[64];  // what the system reports of the image; unused here
};

// ntdll's RtlCreateUserProcess; false when the program did not start.
bool StartAsGiven(const std::wstring& program, const std::wstring& commandLine, PROCESS_INFORMATION& started) {
  using CreateParameters = NTSTATUS(NTAPI*)(PRTL_USER_PROCESS_PARAMETERS*, PUNICODE_STRING, PUNICODE_STRING,
                                            PUNICODE_STRING, PUNICODE_STRING, PVOID, PUNICODE_STRING, PUNICODE_STRING,
                                            PUNICODE_STRING, PUNICODE_STRING, ULONG);
  using DestroyParameters = NTSTATUS(NTAPI*)(PRTL_USER_PROCESS_PARAMETERS);
  using CreateUserProcess =
      NTSTATUS(NTAPI*)(PUNICODE_STRING, ULONG, PRTL_USER_PROCESS_PARAMETERS, PSECURITY_DESCRIPTOR, PSECURITY_DESCRIPTOR,
                       HANDLE, BOOLEAN, HANDLE, HANDLE, UserProcessInformation*);
  using ResumeThread = NTSTATUS(NTAPI*)(HANDLE, PULONG);
  const auto createParameters = setup::SystemProc<CreateParameters>("ntdll.dll", "RtlCreateProcessParametersEx");
  const auto destroyParameters = setup::SystemProc<DestroyParameters>("ntdll.dll", "RtlDestroyProcessParameters");
  const auto createUserProcess = setup::SystemProc<CreateUserProcess>("ntdll.dll", "RtlCreateUserProcess");
  const auto resumeThread = setup::SystemProc<ResumeThread>("ntdll.dll", "NtResumeThread");
  if (!createParameters || !destroyParameters || !createUserProcess || !resumeThread) return false;
  const std::wstring ntName =
      L"\\?"
      L"?\\" +
      program;
  const auto counted = [](const std::wstring& text) {
    const auto bytes = static_cast<USHORT>(text.size() * sizeof(wchar_t));
    return UNICODE_STRING{bytes, static_cast<USHORT>(bytes + sizeof(wchar_t)), const_cast<wchar_t*>(text.c_str())};
  };
  UNICODE_STRING image = counted(program), line = counted(commandLine), nt = counted(ntName);
  PRTL_USER_PROCESS_PARAMETERS parameters = nullptr;
  // No environment and no folder given: the child inherits ours (TEMP included).
  constexpr ULONG kNormalized = 1;
  if (createParameters(&parameters, &image, nullptr, nullptr, &line, nullptr, nullptr, nullptr, nullptr, nullptr,
                       kNormalized) != 0)
    return false;
  UserProcessInformation created{};
  created.Size = sizeof created;
  const NTSTATUS status = createUserProcess(&nt, OBJ_CASE_INSENSITIVE, parameters, nullptr, nullptr, nullptr, FALSE,
                                            nullptr, nullptr, &created);
  destroyParameters(parameters);
  if (status != 0) return false;
  resumeThread(created.Thread, nullptr);
  started.hProcess = created.Process;
  started.hThread = created.Thread;
  started.dwProcessId = static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(created.ClientId.UniqueProcess));
  return true;
}

}  // namespace

ChildProcess ChildProcess::StartWide(const std::wstring& program, const std::wstring& arguments) {
  ChildProcess child;
  std::wstring commandLine = L"\"" + program + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  PROCESS_INFORMATION started{};
  bool ok = false;
  if (UnderWine()) {
    ok = StartAsGiven(program, commandLine, started);
  } else {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    ok = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started) != FALSE;
  }
  if (ok) {
    child.process_.Reset(started.hProcess);
    CloseHandle(started.hThread);
    child.id_ = started.dwProcessId;
  }
  return child;
}

}  // namespace test_support
