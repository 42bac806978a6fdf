#pragma once
// What an e2e test needs to watch a program from outside: start it, find its message box,
// read and press the box, wait for the exit code; and scratch folders to run it in.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "base/win_handles.h"

namespace e2e {

// The Windows form of a path the build system gave as a Unix path.
std::string DosPath(const std::string& unixPath);

class ChildProcess {
 public:
  // `arguments` is the raw command-line text after the program; the program is quoted here.
  // An empty `currentFolder` inherits ours.
  static ChildProcess Start(const std::string& program, const std::string& arguments,
                            const std::string& currentFolder = {});
  ChildProcess(ChildProcess&&) = default;
  // A child that is still running when a test gives up is ended, so no run outlives its test.
  ~ChildProcess();

  bool Started() const { return static_cast<bool>(process_); }
  DWORD Id() const { return id_; }
  // The exit code, or nullopt when the child is still running after `timeoutMs`.
  std::optional<DWORD> WaitForExit(DWORD timeoutMs = 30000);

 private:
  ChildProcess() = default;
  setup::UniqueHandle process_;
  DWORD id_ = 0;
};

// A visible message box of the process, or null when none appeared within `timeoutMs`.
HWND WaitForMessageBox(DWORD processId, DWORD timeoutMs = 30000);
std::string WindowText(HWND window);
// The text of a message box (its static control 0xFFFF).
std::string MessageBoxText(HWND box);
// Clicks the box's OK button; false when it has none.
bool PressOk(HWND box);

// A fresh folder in the temporary folder whose name holds a space, removed with all its
// contents when the test ends.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& Path() const { return path_; }  // ends with a backslash

 private:
  std::string path_;
};

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
std::optional<std::string> ReadFileText(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void RemoveTree(const std::string& path);
// The user's temporary folder, with its trailing backslash.
std::string TempFolder();

}  // namespace e2e

namespace e2e {

std::vector<uint8_t> ReadFileBytes(const std::string& path);
// Names in the temporary folder that start with `prefix`.
std::vector<std::string> TempEntries(const std::string& prefix);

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

}  // namespace e2e
