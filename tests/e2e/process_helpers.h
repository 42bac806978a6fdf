#pragma once
// What an e2e test needs to watch a program from outside: start it, find its windows and its
// message box, read and press the box, wait for the exit code.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/win_handles.h"

namespace test_support {

// The Windows form of a path the build system gave as a Unix path.
std::string DosPath(const std::string& unixPath);
// The bytes of a program the build made (a Unix path); empty when it cannot be read.
std::vector<uint8_t> ProgramImage(const std::string& unixPath);

// How a child runs: with this process's own token, or (where this process runs elevated, as
// Wine's processes do) with the same user's token without elevation, as a user's own start
// of a program would.
enum class Elevation { Inherited, Limited };

class ChildProcess {
 public:
  // `arguments` is the raw command-line text after the program; the program is quoted here.
  // An empty `currentFolder` inherits ours.
  static ChildProcess Start(const std::string& program, const std::string& arguments,
                            const std::string& currentFolder = {}, Elevation elevation = Elevation::Inherited);
  // The same with a wide program path and arguments, for names the ANSI functions cannot
  // carry; the program is started by the name given, even when its long path exceeds
  // MAX_PATH.
  static ChildProcess StartWide(const std::wstring& program, const std::wstring& arguments);
  ChildProcess(ChildProcess&&) = default;
  // A child that is still running when a test gives up is ended, so no run outlives its test.
  ~ChildProcess();

  bool Started() const { return static_cast<bool>(process_); }
  DWORD Id() const { return id_; }
  // The exit code, or nullopt when the child is still running after `timeoutMs`.
  std::optional<DWORD> WaitForExit(DWORD timeoutMs = 30000);
  // True once the child and every program it started, directly or not, have ended (an
  // uninstaller's runtime outlives its launcher); false when some still run after `timeoutMs`.
  bool WaitForAllToEnd(DWORD timeoutMs = 30000);

 private:
  ChildProcess() = default;
  setup::UniqueHandle process_;
  DWORD id_ = 0;
  // The child runs in a job of its own; the port hears when the job's last process ends.
  setup::UniqueHandle job_;
  setup::UniqueHandle jobEvents_;
  bool allEnded_ = false;
};

// The first process that `parent` started and that still runs, 0 when none appeared within
// `timeoutMs`: the runtime a launcher started.
DWORD WaitForChildProcess(DWORD parent, DWORD timeoutMs = 30000);
// Ends the process at once with `code`, as a crash, a deployment tool's timeout or a power
// cut would; false when it could not be ended.
bool KillProcess(DWORD processId, UINT code = 0);

// The first visible top-level window of the process (0: of any process but this one) that
// `wanted` accepts, or null.
HWND FindTopLevelWindow(DWORD processId, const std::function<bool(HWND)>& wanted);
// A visible message box of the process, or null when none appeared within `timeoutMs`.
HWND WaitForMessageBox(DWORD processId, DWORD timeoutMs = 30000);
std::string WindowText(HWND window);
// The text of a message box (its static control 0xFFFF).
std::string MessageBoxText(HWND box);
// Clicks the box's OK button; false when it has none.
bool PressOk(HWND box);

// Names in the temporary folder that start with `prefix`.
std::vector<std::string> TempEntries(const std::string& prefix);
// Those of them that are not among `before`: a run removes what earlier runs left, so only
// what is new tells what a run left itself.
std::vector<std::string> NewTempEntries(const std::string& prefix, const std::vector<std::string>& before);
// The runs' own temporary folders ("$inst-" and a unique part); none is left after a run.
std::vector<std::string> RunTempFolders();
// Removes what an earlier, broken run may have left, so a test starts without any.
void RemoveRunTempFolders();

// Sets an environment variable for the test's lifetime; children inherit it.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    SetEnvironmentVariableA(name, value.c_str());
  }
  ~ScopedEnvironment() { SetEnvironmentVariableA(name_, nullptr); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
};

}  // namespace test_support
