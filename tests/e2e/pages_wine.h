#pragma once
// What the page tests need of Wine itself and of the child's memory: drive letters defined
// through Wine's mount manager (as its configuration tool does), Unix commands run beside the
// Windows programs, and messages whose argument must lie in the child process.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "file_system.h"

namespace test_support {

// The Unix path of a Z: path (Z: is the Unix root).
std::string UnixOfZPath(const std::string& zPath);

// Drive `letter` stands for a Unix folder while the object lives; then it is removed again.
class WineDrive {
 public:
  WineDrive(char letter, const std::string& unixFolder);
  ~WineDrive();
  WineDrive(const WineDrive&) = delete;
  WineDrive& operator=(const WineDrive&) = delete;
  bool Defined() const { return defined_; }
  std::string Root() const { return std::string(1, letter_) + ":\\"; }

 private:
  char letter_;
  bool defined_;
};

// `script` run with /bin/sh beside Wine; `workFolder` (a Windows path) holds the script and its
// status file while the object lives.
class UnixScript {
 public:
  UnixScript(const std::string& script, const std::string& workFolder);
  ~UnixScript();
  UnixScript(const UnixScript&) = delete;
  UnixScript& operator=(const UnixScript&) = delete;
  bool Started() const { return started_; }
  // The script's exit status, or nullopt when it did not finish within `timeoutMs`.
  std::optional<int> Wait(DWORD timeoutMs = 60000);

 private:
  std::string scriptPath_, statusPath_;
  bool started_ = false;
  std::optional<int> status_;
};

// Runs `script` and waits for it; its exit status, or nullopt when it did not finish in time.
std::optional<int> RunUnixScript(const std::string& script, const std::string& workFolder, DWORD timeoutMs = 60000);

// `text` as one word of a shell command line.
std::string ShellQuoted(const std::string& text);

// A RAM file system of `bytes` mounted on a fresh folder and given a drive letter; nothing is
// mounted where the system does not allow it (see Ready()). The letter is one the prefix does
// not use yet, looked for from a start that differs by process, so two test programs in one
// prefix do not take the same one.
class SmallDrive {
 public:
  SmallDrive(const std::string& workFolder, unsigned long long bytes);
  ~SmallDrive();
  SmallDrive(const SmallDrive&) = delete;
  SmallDrive& operator=(const SmallDrive&) = delete;
  bool Ready() const { return drive_ && drive_->Defined(); }
  std::string Root() const { return drive_ ? drive_->Root() : std::string(); }
  char Letter() const { return letter_; }  // upper case

 private:
  std::string workFolder_, mountPoint_;
  char letter_ = 0;
  bool mounted_ = false;
  std::optional<WineDrive> drive_;
};

// Sends a message whose lParam is a copy of `data` placed in the window's process; the copy is
// read back into `data` afterwards, for messages that fill it in.
LRESULT SendWithRemoteData(HWND window, UINT message, WPARAM wParam, std::vector<char>& data, DWORD timeoutMs = 5000);

// The text of item `index` (column 0) of a list view of another process.
std::string ListViewItemText(HWND list, int index);
// Selects item `index` of a list view of another process (-1: none selected).
void ListViewSelect(HWND list, int index);
// A click of the left mouse button on the middle of item `index`, as the mouse would send it.
void ListViewClick(HWND list, int index);

// The label of the selected item of a tree view of another process.
std::string TreeViewSelectedText(HWND tree);

// Lines of a text file, without their line ends.
std::vector<std::string> ReadLines(const std::string& path);
bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& prefix);
// The lines one to a row, for a failure message.
std::string Joined(const std::vector<std::string>& lines);
std::vector<std::string> SplitFields(const std::string& line);

}  // namespace test_support
