// A silent installation watched from outside while a program it runs waits: the process has
// no window at all (no wizard's, no hidden one) and has loaded neither the common controls
// library nor the display driver; what it installs and logs is what the wizard's pages would
// have installed and logged.

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "base/exit_code.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "record_lists.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "shell_links.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace setting = setup::setting;
using setup::builder::ListId;
using setup::builder::Record;
using namespace test_support;

// Module and window class names ignore case on Windows, so both are lowered before they are
// compared. The lambda takes unsigned char because tolower is undefined for the negative values a
// plain char can hold.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(tolower(c)); });
  return text;
}

// Returns an empty list when no snapshot can be taken. A running process has at least its own
// program as a module, so empty means failure, and the caller must check for it.
std::vector<std::string> LoadedModules(DWORD pid) {
  std::vector<std::string> names;
  // With the second flag a 64-bit test also sees the modules of a 32-bit process.
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE | TH32CS_SNAPMODULE32, pid);
  if (snapshot == INVALID_HANDLE_VALUE) return names;
  MODULEENTRY32 entry{};
  // Module32First fails unless the structure's size is filled in beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = Module32First(snapshot, &entry); more; more = Module32Next(snapshot, &entry))
    names.push_back(Lower(entry.szModule));
  CloseHandle(snapshot);
  return names;
}

// Passed through the LPARAM of both callbacks: pid selects the windows, the two lists collect
// lowered class names.
struct WindowClasses {
  DWORD pid;
  std::vector<std::string> topLevel, children;
};

BOOL CALLBACK AddChild(HWND window, LPARAM data) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  reinterpret_cast<WindowClasses*>(data)->children.push_back(Lower(name));
  return TRUE;
}

BOOL CALLBACK AddTopLevel(HWND window, LPARAM data) {
  auto* found = reinterpret_cast<WindowClasses*>(data);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  // EnumWindows walks the windows of every process on the desktop. TRUE skips a foreign one and
  // goes on; FALSE would end the whole walk.
  if (pid != found->pid) return TRUE;
  char name[256] = {};
  GetClassNameA(window, name, sizeof name);
  found->topLevel.push_back(Lower(name));
  // Reaches descendants at every depth, so a control nested inside a page would be listed too.
  EnumChildWindows(window, AddChild, data);
  return TRUE;
}

// Every window of the process, shown or hidden.
WindowClasses WindowsOf(DWORD pid) {
  WindowClasses found{pid, {}, {}};
  EnumWindows(AddTopLevel, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The log without what differs between two runs: the folders and programs of this one, the
// size of the runtime inside the package and the times of the extraction.
std::vector<std::string> Comparable(std::vector<std::string> lines, const std::vector<std::string>& folders) {
  // Turns "(51200 bytes)" into "(* bytes)" and "0.03 s" into "* s". The second pattern needs a
  // decimal point, so whole numbers such as the count of files stay and are still compared.
  const std::regex size(R"(\([0-9]+ bytes\))"), seconds(R"([0-9]+\.[0-9]+ s)");
  std::vector<std::string> kept;
  for (std::string line : lines) {
    if (line.rfind("command line: ", 0) == 0) continue;
    if (line.rfind("temporary folder: ", 0) == 0) line = "temporary folder: *";
    // Folder number f becomes "<f>" wherever it occurs. Replacement follows the order of the list,
    // so a path inside another listed one must come first, and none may be empty: an empty text is
    // found again on every pass and the loop would not end.
    for (size_t f = 0; f < folders.size(); ++f)
      for (size_t at; (at = line.find(folders[f])) != std::string::npos;)
        line.replace(at, folders[f].size(), "<" + std::to_string(f) + ">");
    line = std::regex_replace(line, size, "(* bytes)");
    kept.push_back(std::regex_replace(line, seconds, "* s"));
  }
  return kept;
}

TEST(SilentRun, BuildsNoWizardLoadsNoCommonControlsAndInstallsWhatThePagesWould) {
  ScratchFolder scratch("silent run");
  const std::string release = scratch.Path() + "release", log = scratch.Path() + "run.log";
  const ScopedEnvironment standInLog("STAND_IN_LOG", scratch.Path() + "stand-in.log");
  setup::builder::PackageProject project =
      FlowProject({setting::ShowWelcomePage, setting::ShowFolderPage, setting::ShowGroupPage, setting::ShowShortcutPage,
                   setting::ShowFinishPage, setting::CreateProgramGroup, setting::CreateUninstaller});
  project.Set(setting::DefaultGroupName, "Silent Group");
  project.Set(setting::StartMessage, "Close other programs first.");
  project.front = SetupFront();
  project.List(ListId::ShortcutEntries) = {
      Record{"0", "group.lnk", "@$&%04\\readme.txt", "", "", "", "0", ""},
      Record{"1", "silent-run-desktop.lnk", "@$&%04\\readme.txt", "", "", "", "0", ""},
  };
  // Before the files: the run waits for it, and the test looks at the process meanwhile.
  project.List(ListId::SetupRuns) = {
      Record{"", DosPath(STAND_IN_STEP_PROGRAM_EXE), "waiting --until \"" + release + "\"", "0", "0", "1"}};
  // Both links land in the user's real shell folders, outside the scratch folder, so the test has
  // to delete them itself.
  const std::string groupLink = ShellFolder(CSIDL_PROGRAMS) + "\\Silent Group\\group.lnk";
  const std::string desktopLink = ShellFolder(CSIDL_DESKTOPDIRECTORY) + "\\silent-run-desktop.lnk";
  WizardRun run(project, "/S \"/LOG=" + log + "\"");

  ASSERT_TRUE(WaitFor([&] {
    const auto lines = ReadLines(scratch.Path() + "stand-in.log");
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string& l) { return l.rfind("ran|waiting|", 0) == 0; });
  })) << "the program before the files";
  const std::vector<std::string> modules = LoadedModules(run.Pid());
  // An empty list would let both module counts below come out as 0 without having looked at
  // anything.
  ASSERT_FALSE(modules.empty());
  EXPECT_EQ(std::count(modules.begin(), modules.end(), "comctl32.dll"), 0);
  const WindowClasses windows = WindowsOf(run.Pid());
  // Children are collected only under top-level windows, so this loop adds nothing to the check
  // for no windows below except a message that names the control. The names are in lower case
  // because Lower has changed the collected ones.
  for (const std::string& child : windows.children)
    for (const char* wizardClass : {"button", "edit", "syslistview32", "msctls_progress32", "richedit20a", "combobox"})
      EXPECT_NE(child, wizardClass) << "a control of the wizard's";
  // No window of its own, not even the hidden application window that an interactive run's
  // taskbar button and boxes hang on, so the run never connects to the display.
  EXPECT_EQ(windows.topLevel, std::vector<std::string>{}) << Joined(windows.topLevel);
  // This is Wine's X11 display driver, so the check can fail only under Wine.
  EXPECT_EQ(std::count(modules.begin(), modules.end(), "winex11.drv"), 0) << Joined(modules);
  WriteFileBytes(release, {'1'});
  EXPECT_EQ(run.Child().WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::Finished));

  EXPECT_EQ(ReadFileText(run.AppFolder() + "\\readme.txt"), "read me");
  EXPECT_TRUE(FileExists(groupLink)) << "the group page's default group";
  EXPECT_TRUE(FileExists(desktopLink)) << "the shortcut page's boxes start ticked";
  // The links are numbered after the file, in the order in which the log below reports them.
  EXPECT_EQ(ReadFileText(run.AppFolder() + "\\Uninstall.ini"),
            "[f]\r\n1=" + run.AppFolder() + "\\readme.txt\r\n2=" + groupLink + "\r\n3=" + desktopLink +
                "\r\n[s]\r\n0=3\r\n1=" + run.AppFolder() + "\\\r\n2=0\r\n");
  EXPECT_TRUE(FileExists(run.AppFolder() + "\\Uninstall.exe"));
  EXPECT_EQ(RunTempFolders(), std::vector<std::string>{});
  // The link goes first because RemoveDirectoryA takes only an empty folder. The checks above are
  // EXPECTs, which let the test go on, so this clean-up runs even when one of them fails.
  DeleteFileA(groupLink.c_str());
  RemoveDirectoryA(ShellFolder(CSIDL_PROGRAMS).append("\\Silent Group").c_str());
  DeleteFileA(desktopLink.c_str());

  // Line for line as when a hidden wizard ran the installation.
  const std::string packageFolder = run.AppFolder().substr(0, run.AppFolder().size() - 3);
  EXPECT_EQ(Comparable(ReadLines(log), {packageFolder, scratch.Path(), DosPath(STAND_IN_STEP_PROGRAM_EXE)}),
            (std::vector<std::string>{
                "package: <0>package.exe (* bytes)",
                "temporary folder: *",
                "mode: setup, silent",
                "pre-install checks passed",
                "language: English (number 0)",
                "start message (silent, not shown): Close other programs first.",
                "installation started, folder <0>app\\",
                "file data checked against the integrity record",
                "program <2> waiting --until \"<1>release\": started, waiting for it to end",
                "program <2> waiting --until \"<1>release\": ended",
                "file written: <0>app\\readme.txt",
                "extraction: 1 files handed to the writer in * s; decoding thread busy * s, waiting for the writer * "
                "s; writer "
                "thread busy * s, idle * s",
                "shortcut " + groupLink + ": created, target <0>app\\readme.txt",
                "shortcut " + desktopLink + ": created, target <0>app\\readme.txt",
                "uninstaller written: <0>app\\Uninstall.exe",
                "installation finished, 0 items failed",
                "exit code 0 (finished)",
            }))
      << Joined(ReadLines(log));
}

}  // namespace
