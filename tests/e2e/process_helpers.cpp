#include "process_helpers.h"

#include <algorithm>

#include <tlhelp32.h>

#include "file_system.h"

namespace test_support {

// A path that does not start with "/" counts as a Windows path already and comes back unchanged.
// With the fallback, "/src/a.exe" becomes "Z:\src\a.exe".
std::string DosPath(const std::string& unixPath) {
  if (unixPath.empty() || unixPath[0] != '/') return unixPath;
  // Wine's own mapping knows every drive of the prefix; the Z: fallback covers the default one.
  using ToDosFn = WCHAR*(CDECL*)(const char*);
  // Looked up at run time because only Wine's kernel32 exports it; a direct import would keep the
  // tests from loading elsewhere.
  const auto toDos = reinterpret_cast<ToDosFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name")));
  if (toDos) {
    if (WCHAR* wide = toDos(unixPath.c_str())) {
      char narrow[MAX_PATH * 2];
      // The length of -1 converts the terminating null too, so the buffer is a complete string. A
      // result that does not fit gives 0 and falls through to the Z: form.
      const int length = WideCharToMultiByte(CP_ACP, 0, wide, -1, narrow, sizeof(narrow), nullptr, nullptr);
      // The string comes from the process heap and belongs to the caller; it is freed before the
      // check so that both ways out release it.
      HeapFree(GetProcessHeap(), 0, wide);
      if (length > 0) return narrow;
    }
  }
  std::string path = "Z:" + unixPath;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

std::vector<uint8_t> ProgramImage(const std::string& unixPath) {
  return test_support::ReadFileBytes(DosPath(unixPath)).value_or(std::vector<uint8_t>());
}

namespace {

// The token an elevated process is linked to, as a primary token; empty when there is none.
setup::UniqueHandle LimitedToken() {
  setup::UniqueHandle own;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, own.Receive())) return {};
  TOKEN_LINKED_TOKEN linked{};
  DWORD size = 0;
  if (!GetTokenInformation(own.Get(), TokenLinkedToken, &linked, sizeof linked, &size)) return {};
  const setup::UniqueHandle linkedToken(linked.LinkedToken);
  setup::UniqueHandle primary;
  if (!DuplicateTokenEx(linkedToken.Get(), TOKEN_ALL_ACCESS, nullptr, SecurityImpersonation, TokenPrimary,
                        primary.Receive()))
    return {};
  return primary;
}

}  // namespace

ChildProcess ChildProcess::Start(const std::string& program, const std::string& arguments,
                                 const std::string& currentFolder, Elevation elevation) {
  ChildProcess child;
  std::string commandLine = "\"" + program + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  child.job_.Reset(CreateJobObjectA(nullptr, nullptr));
  child.jobEvents_.Reset(CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1));
  JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{child.job_.Get(), child.jobEvents_.Get()};
  if (!child.job_ || !child.jobEvents_ ||
      !SetInformationJobObject(child.job_.Get(), JobObjectAssociateCompletionPortInformation, &association,
                               sizeof association))
    child.jobEvents_.Reset();
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started{};
  // Suspended until it is in the job, so nothing it starts can escape the job.
  const setup::UniqueHandle limited = elevation == Elevation::Limited ? LimitedToken() : setup::UniqueHandle();
  const BOOL created =
      limited ? CreateProcessAsUserA(limited.Get(), program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                                     CREATE_SUSPENDED, nullptr, currentFolder.empty() ? nullptr : currentFolder.c_str(),
                                     &startup, &started)
              : CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                               currentFolder.empty() ? nullptr : currentFolder.c_str(), &startup, &started);
  if (created) {
    if (child.jobEvents_ && !AssignProcessToJobObject(child.job_.Get(), started.hProcess)) child.jobEvents_.Reset();
    ResumeThread(started.hThread);
    child.process_.Reset(started.hProcess);
    CloseHandle(started.hThread);
    child.id_ = started.dwProcessId;
  }
  return child;
}

ChildProcess::~ChildProcess() {
  if (process_ && WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.Get(), 255);
    // TerminateProcess returns before the process is gone. The wait lets its open files close, so
    // that a scratch folder can be deleted afterwards.
    WaitForSingleObject(process_.Get(), 5000);
  }
}

std::optional<DWORD> ChildProcess::WaitForExit(DWORD timeoutMs) {
  if (!process_ || WaitForSingleObject(process_.Get(), timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
  DWORD code = 0;
  if (!GetExitCodeProcess(process_.Get(), &code)) return std::nullopt;
  return code;
}

bool ChildProcess::WaitForAllToEnd(DWORD timeoutMs) {
  // The message that the job is empty arrives once. Without the remembered answer a second call
  // would wait on an empty queue until its timeout.
  if (allEnded_ || !jobEvents_) return allEnded_;
  const DWORD start = GetTickCount();
  for (;;) {
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it gives
    // 32.
    const DWORD waited = GetTickCount() - start;
    if (waited >= timeoutMs) return false;
    DWORD message = 0;
    ULONG_PTR key = 0;
    OVERLAPPED* detail = nullptr;
    // The job also posts messages for each process that starts or exits, so the loop skips those
    // and waits only for the time that is left.
    if (!GetQueuedCompletionStatus(jobEvents_.Get(), &message, &key, &detail, timeoutMs - waited)) return false;
    if (message == JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO) return allEnded_ = true;
  }
}

namespace {

// `wanted` is a reference to the caller's function, so a search must not outlive the
// FindTopLevelWindow call that made it.
struct WindowSearch {
  DWORD processId;
  const std::function<bool(HWND)>& wanted;
  HWND found;
};

BOOL CALLBACK FindWantedWindow(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<WindowSearch*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  const bool processMatches = search->processId ? owner == search->processId : owner != GetCurrentProcessId();
  // TRUE goes on to the next window and FALSE ends the enumeration, so the first match is the one
  // kept.
  if (!processMatches || !IsWindowVisible(window) || !search->wanted(window)) return TRUE;
  search->found = window;
  return FALSE;
}

// "#32770" is the system's class for dialogs, message boxes included, so any visible dialog of
// that class passes. A longer class name is cut to 15 characters and cannot match.
bool IsDialog(HWND window) {
  char className[16] = {};
  GetClassNameA(window, className, sizeof(className));
  return lstrcmpA(className, "#32770") == 0;
}

}  // namespace

HWND FindTopLevelWindow(DWORD processId, const std::function<bool(HWND)>& wanted) {
  WindowSearch search{processId, wanted, nullptr};
  // The result is not checked, because EnumWindows also returns FALSE when the callback stops it
  // after a match.
  EnumWindows(FindWantedWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForMessageBox(DWORD processId, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  // The loop looks before it checks the time, so a timeout of 0 means one look.
  do {
    if (const HWND box = FindTopLevelWindow(processId, IsDialog)) return box;
    Sleep(50);
  } while (GetTickCount() - start < timeoutMs);
  return nullptr;
}

std::string WindowText(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

std::string MessageBoxText(HWND box) {
  const HWND text = GetDlgItem(box, 0xFFFF);
  return text ? WindowText(text) : std::string();
}

bool PressOk(HWND box) {
  const HWND ok = GetDlgItem(box, IDOK);
  // Posted, not sent: the call returns before the box has handled the click, so true only means
  // that the click was queued.
  return ok && PostMessageA(ok, BM_CLICK, 0, 0);
}

std::vector<std::string> TempEntries(const std::string& prefix) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA entry;
  const setup::UniqueFindHandle search(FindFirstFileA((test_support::TempFolder() + prefix + "*").c_str(), &entry));
  if (!search) return names;
  do {
    names.push_back(entry.cFileName);
  } while (FindNextFileA(search.Get(), &entry));
  return names;
}

std::vector<std::string> NewTempEntries(const std::string& prefix, const std::vector<std::string>& before) {
  std::vector<std::string> added;
  for (const std::string& name : TempEntries(prefix))
    if (std::find(before.begin(), before.end(), name) == before.end()) added.push_back(name);
  return added;
}

std::vector<std::string> RunTempFolders() { return TempEntries("$inst-"); }

void RemoveRunTempFolders() {
  // The names are all collected, and the search closed, before the first folder is removed.
  for (const std::string& name : RunTempFolders()) RemoveTree(TempFolder() + name);
}

DWORD WaitForChildProcess(DWORD parent, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  do {
    const setup::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = snapshot && Process32First(snapshot.Get(), &entry); more;
         more = Process32Next(snapshot.Get(), &entry)) {
      if (entry.th32ParentProcessID == parent && entry.th32ProcessID != parent) return entry.th32ProcessID;
    }
    Sleep(20);
  } while (GetTickCount() - start < timeoutMs);
  return 0;
}

bool KillProcess(DWORD processId, UINT code) {
  const setup::UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId));
  return process && TerminateProcess(process.Get(), code) && WaitForSingleObject(process.Get(), 10000) == WAIT_OBJECT_0;
}

}  // namespace test_support
