// What a setup file shows before its first page, watched through the launcher from the
// start: only the windows the package asks for (the splash and background, the language
// dialog), no taskbar button before a window that waits for the user, and nothing at all in
// a silent run.

#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <set>
#include <string>
#include <vector>

#include "base/exit_code.h"
#include "base/win_handles.h"
#include "bitmap_file.h"
#include "language_languages.h"
#include "package/package_layout.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
namespace setting = setup::setting;
using setup::ExitCode;
using test_support::ControlOf;

DWORD Code(ExitCode code) { return static_cast<DWORD>(code); }

// KindOf assigns these by the controls a window holds, not by its class or caption.
enum class Kind { Wizard, Startup, LanguageDialog, Application, Other };

// One run of the setup file: `flags` are setting indices switched on with "1", and the three bools
// decide both how the package is built or started and which windows the test accepts.
struct StartCase {
  const char* name;
  std::vector<int> flags;
  bool twoLanguages;
  bool silent;
  bool startupWindowAllowed;  // the package asks for a splash and a background
};

// The launcher and the processes it started (the runtime).
std::set<DWORD> RunProcesses(DWORD launcher) {
  // Only direct children of the launcher are added. The launcher is in the set from the start, so
  // its own windows are judged too.
  std::set<DWORD> ids{launcher};
  const setup::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32 entry{};
  // Process32First fails unless the structure's size is filled in beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot.Get(), &entry); more; more = Process32Next(snapshot.Get(), &entry))
    if (entry.th32ParentProcessID == launcher) ids.insert(entry.th32ProcessID);
  return ids;
}

// Ends the runtimes a failed test leaves running; the launcher's own end does not take them.
struct RuntimesEnder {
  std::set<DWORD> seen;
  // Also runs when an ASSERT leaves the test early. A process that cannot be opened, for instance
  // because it has already ended, is skipped.
  ~RuntimesEnder() {
    for (DWORD id : seen) {
      const setup::UniqueHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, id));
      if (process) TerminateProcess(process.Get(), 1);
    }
  }
};

// Carried through EnumWindows as its LPARAM. The process set is borrowed, so it must outlive the
// enumeration.
struct VisibleWindows {
  const std::set<DWORD>* processes;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectVisible(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<VisibleWindows*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (search->processes->count(process) && IsWindowVisible(window)) search->found.push_back(window);
  return TRUE;
}

// The application window owns the start-up window, which exists, hidden, from the start.
BOOL CALLBACK FindOwnedStartupWindow(HWND window, LPARAM data) {
  auto* owner = reinterpret_cast<HWND*>(data);
  // `*owner` carries the window asked about in and the answer out: it is set to null on a match
  // and otherwise left alone.
  if (GetWindow(window, GW_OWNER) != *owner || !ControlOf(window, id::StartupTitleLabel)) return TRUE;
  *owner = nullptr;
  return FALSE;
}

// EnumWindows also returns FALSE when the callback stops it, so the answer is read from `owner`
// and not from the return value.
bool IsApplicationWindow(HWND window) {
  HWND owner = window;  // cleared when its start-up window is found
  EnumWindows(FindOwnedStartupWindow, reinterpret_cast<LPARAM>(&owner));
  return owner == nullptr;
}

// The first match wins. The application check comes last because it enumerates the top-level
// windows again, while the others only look up a control.
Kind KindOf(HWND window) {
  if (ControlOf(window, id::NextButton)) return Kind::Wizard;
  if (ControlOf(window, id::StartupTitleLabel)) return Kind::Startup;
  if (ControlOf(window, id::LanguageBox)) return Kind::LanguageDialog;
  if (IsApplicationWindow(window)) return Kind::Application;
  return Kind::Other;
}

std::string Describe(HWND window) {
  char className[128] = {};
  GetClassNameA(window, className, sizeof className);
  RECT rect{};
  GetWindowRect(window, &rect);
  return std::string("'") + test_support::WindowText(window) + "' (class " + className + ", " +
         std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top) + ")";
}

setup::builder::PackageProject ProjectOf(const StartCase& c) {
  auto project = c.twoLanguages ? language_e2e::ProjectWith({setup::builder::EnglishLanguage(), language_e2e::German()})
                                : test_support::FlowProject({setting::ShowWelcomePage});
  for (int flag : c.flags) project.Set(flag, "1");
  if (c.startupWindowAllowed) {
    // Long enough for the polling loop to meet the splash, short enough not to hold up the run.
    project.Set(setting::SplashTime, "400");
    project.Set(setting::SplashOpacity, "255");
    project.sections.push_back(
        {setup::section::SplashBitmap, test_support::BitmapFile(200, 100, [](int, int) { return RGB(0, 0, 200); })});
  }
  // The built file is started directly as a program, so it needs the front part ahead of the
  // package.
  project.front = test_support::SetupFront();
  return project;
}

class StartupWindows : public testing::TestWithParam<StartCase> {};

TEST_P(StartupWindows, NothingButWhatThePackageAsksForShowsBeforeTheFirstPage) {
  const StartCase& c = GetParam();
  test_support::ScratchFolder scratch;
  auto project = ProjectOf(c);
  // The silent case really installs, so the target is kept inside the scratch folder.
  project.Set(setting::DefaultInstallDir, scratch.Path() + "app");
  const std::string setupFile = scratch.Path() + "setup.exe";
  setup::builder::BuildPackageFile(project, setupFile);
  test_support::RemoveRunTempFolders();
  test_support::ChildProcess launcher = test_support::ChildProcess::Start(setupFile, c.silent ? "/S" : "");
  ASSERT_TRUE(launcher.Started());

  // Declared after the scratch folder and the launcher, so it is destroyed before them and the
  // runtimes are told to end first.
  RuntimesEnder runtimes;
  std::vector<std::string> unexpected;
  HWND wizard = nullptr, dialog = nullptr;
  bool startupSeen = false;
  const DWORD start = GetTickCount();
  // Ends when the wizard shows, after 30 seconds, or once the launcher has exited, which is how a
  // silent run leaves the loop. The unsigned subtraction stays right when the tick count wraps.
  while (!wizard && GetTickCount() - start < 30000 && !launcher.WaitForExit(0)) {
    // Taken anew on each pass, because the runtime starts some time after the launcher.
    const std::set<DWORD> processes = RunProcesses(launcher.Id());
    for (DWORD id : processes)
      if (id != launcher.Id()) runtimes.seen.insert(id);
    VisibleWindows visible{&processes, {}};
    EnumWindows(CollectVisible, reinterpret_cast<LPARAM>(&visible));
    for (HWND window : visible.found) {
      switch (KindOf(window)) {
        case Kind::Wizard:
          wizard = window;
          break;
        case Kind::Startup:
          startupSeen = true;
          break;
        case Kind::LanguageDialog:
          // `dialog` is set on the first sighting, so OK is clicked once even if the dialog is
          // still visible on later passes.
          if (!dialog && c.twoLanguages) {
            dialog = window;
            test_support::Click(ControlOf(dialog, id::LanguageOkButton));
          }
          break;
        case Kind::Application:
          break;
        case Kind::Other:
          unexpected.push_back("a window " + Describe(window));
          break;
      }
    }
    // From here on the taskbar button is allowed, so the windows of this pass are not judged any
    // more.
    if (wizard) break;
    // A second walk over the same windows, because the order of enumeration is not known: a dialog
    // met after the application window must already count when that window is judged.
    for (HWND window : visible.found) {
      const Kind kind = KindOf(window);
      // The taskbar button comes with the first window that waits for the user.
      if (kind == Kind::Application && !dialog) unexpected.push_back("the taskbar button before any page or dialog");
      if (kind == Kind::Startup && !c.startupWindowAllowed) unexpected.push_back("the start-up window, not asked for");
      if (kind == Kind::LanguageDialog && !c.twoLanguages) unexpected.push_back("the language dialog");
    }
    if (!unexpected.empty()) break;
    // Kept short so that a window that only flashes up is still likely to be caught.
    Sleep(1);
  }
  ASSERT_EQ(unexpected, std::vector<std::string>{}) << "seen before the first page";
  EXPECT_EQ(startupSeen, c.startupWindowAllowed) << "the splash the package asks for shows";
  EXPECT_EQ(dialog != nullptr, c.twoLanguages);

  if (c.silent) {
    EXPECT_EQ(wizard, nullptr) << "a silent run shows no page";
    EXPECT_EQ(launcher.WaitForExit(), Code(ExitCode::Finished));
    return;
  }
  ASSERT_NE(wizard, nullptr);
  // The wizard's owner is the window that has the taskbar button, the one KindOf calls
  // Application.
  const HWND application = GetWindow(wizard, GW_OWNER);
  EXPECT_TRUE(test_support::WaitFor([&] { return IsWindowVisible(application) != FALSE; }, 5000))
      << "the first page brings the taskbar button";
  test_support::SaveScreenshot(wizard, std::string("first-page-") + c.name);
  test_support::PostKey(ControlOf(wizard, id::CancelButton), VK_ESCAPE);
  // The wizard belongs to the runtime and not to the launcher, so the box is looked for in the
  // wizard's process.
  const HWND box = test_support::WaitForMessageBox(test_support::ProcessOf(wizard));
  ASSERT_NE(box, nullptr);
  test_support::PressBoxButton(box, IDYES);
  // The exit code is read from the launcher, so this also checks that it passes on the runtime's
  // result.
  EXPECT_EQ(launcher.WaitForExit(), Code(ExitCode::Cancelled));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StartupWindows,
    testing::Values(
        StartCase{"wizard", {}, false, false, false},
        StartCase{"splash_and_background", {setting::ShowSplash, setting::ShowBackgroundWindow}, false, false, true},
        StartCase{"language_dialog", {}, true, false, false}, StartCase{"silent", {}, false, true, false}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

}  // namespace
