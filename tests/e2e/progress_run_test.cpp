// A silent run with progress (/SP), as winget's default experience uses it: the progress
// window is the only window, nothing asks, failed items end with 5 and no box, Cancel ends
// at once; and /? tells every switch of the README without installing anything.

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <set>
#include <sstream>

#include "base/exit_code.h"
#include "file_system.h"
#include "noise_bytes.h"
#include "package/setting_index.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "ui/control_ids.h"
#include "window_controls.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

using namespace test_support;
namespace id = setup::ui::id;

DWORD Code(setup::ExitCode code) { return static_cast<DWORD>(code); }

// Large enough that the window is up for a while, small enough to stay quick.
setup::builder::PackageProject ProgressProject() {
  setup::builder::PackageProject project =
      FlowProject({setup::setting::ShowWelcomePage, setup::setting::ShowFolderPage, setup::setting::ShowFinishPage});
  setup::builder::FileDefinition big;
  big.bytes = NoiseBytes(6 << 20, 7);
  big.destination = "@$&%04\\big.bin";
  big.fileTime = kFileTime;
  project.files.push_back(big);
  return project;
}

bool IsProgressWindow(HWND window) {
  return ControlOf(window, id::InstallProgressBar) && ControlOf(window, id::StatusLabel) &&
         !ControlOf(window, id::NextButton);
}

// Every visible top-level window the run shows, until it ends (the handles stay unique while
// the process that made them lives, which it does until the wait returns).
struct Watched {
  std::optional<DWORD> code;
  HWND progress = nullptr;
  int otherWindows = 0;
  std::string others;  // their classes and captions, for the failure message
};
Watched WatchUntilEnd(WizardRun& run, const std::function<void(HWND progress)>& onProgress = {}) {
  Watched watched;
  std::set<HWND> others;
  HWND applicationWindow = nullptr;
  while (!(watched.code = run.Child().WaitForExit(5))) {
    FindTopLevelWindow(run.Pid(), [&](HWND window) {
      // Once seen, the progress window stays itself while it loses its controls at the end.
      if (window == watched.progress) return false;
      if (IsProgressWindow(window)) {
        if (!watched.progress && onProgress) onProgress(window);
        watched.progress = window;
        // The application window carries the taskbar button and owns the progress window.
        // Read once: while the process ends, the owner may go before the window it owns.
        if (!applicationWindow) applicationWindow = GetWindow(window, GW_OWNER);
      } else if (others.insert(window).second) {
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        watched.others += std::string(name) + " '" + WindowText(window) + "'; ";
      }
      return false;
    });
  }
  if (others.erase(applicationWindow)) watched.others += "(one of them the application window)";
  watched.otherWindows = static_cast<int>(others.size());
  return watched;
}

TEST(ProgressRun, ShowsOnlyTheProgressWindowAndInstalls) {
  WizardRun run(ProgressProject(), "/SP");
  const Watched watched = WatchUntilEnd(run, [](HWND progress) {
    WaitForPainted(progress);
    SaveScreenshot(progress, "progress-window");
  });
  EXPECT_EQ(watched.code, Code(setup::ExitCode::Finished));
  EXPECT_NE(watched.progress, nullptr) << "the progress window showed";
  EXPECT_EQ(watched.otherWindows, 0) << watched.others;
  EXPECT_EQ(ReadFileText(run.AppFolder() + "\\readme.txt"), "read me");
  EXPECT_TRUE(FileExists(run.AppFolder() + "\\big.bin"));
}

TEST(ProgressRun, FailedItemsEndWithFiveAndNoBox) {
  setup::builder::PackageProject project = ProgressProject();
  setup::builder::FileDefinition stray;
  stray.bytes = {'s'};
  stray.destination = "@$&%99\\stray.txt";  // no absolute path: a failed item
  project.files.push_back(stray);
  WizardRun run(std::move(project), "/SP");
  const Watched watched = WatchUntilEnd(run);
  EXPECT_EQ(watched.code, Code(setup::ExitCode::ItemsFailed));
  EXPECT_NE(watched.progress, nullptr);
  EXPECT_EQ(watched.otherWindows, 0) << watched.others;
}

TEST(ProgressRun, CancelEndsAtOnceWithoutAQuestionAndNoCancelHasNoButton) {
  {
    WizardRun run(ProgressProject(), "/SP");
    const Watched watched = WatchUntilEnd(run, [](HWND progress) {
      if (HWND cancel = ControlOf(progress, id::CancelButton)) PostMessageA(cancel, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(watched.code, Code(setup::ExitCode::Cancelled));
    EXPECT_EQ(watched.otherWindows, 0) << watched.others;
  }
  {
    bool cancelShown = true;
    WizardRun run(ProgressProject(), "/SP /NC");
    const Watched watched =
        WatchUntilEnd(run, [&](HWND progress) { cancelShown = ControlOf(progress, id::CancelButton) != nullptr; });
    EXPECT_EQ(watched.code, Code(setup::ExitCode::Finished));
    ASSERT_NE(watched.progress, nullptr);
    EXPECT_FALSE(cancelShown);
  }
}

// The switches of the README's command-line table, as `/S`, `/P=folder`, ...
std::vector<std::string> ReadmeSwitches() {
  std::string source = __FILE__;  // tests/e2e/ of the source tree
  for (int level = 0; level < 3; ++level) source = source.substr(0, source.find_last_of("/\\"));
  std::ifstream readme(DosPath(source + "/README.md"));
  std::vector<std::string> switches;
  std::string line;
  bool inTable = false;
  while (std::getline(readme, line)) {
    if (line.rfind("| Switch |", 0) == 0) inTable = true;
    if (inTable && line.empty()) break;
    if (inTable && line.rfind("| `/", 0) == 0) switches.push_back(line.substr(3, line.find('`', 3) - 3));
  }
  return switches;
}

TEST(CommandLineHelp, TellsEverySwitchOfTheReadmeAndInstallsNothing) {
  const std::vector<std::string> switches = ReadmeSwitches();
  ASSERT_GE(switches.size(), 9u);
  for (const char* option : {"/?", "/HELP"}) {
    SCOPED_TRACE(option);
    WizardRun run(FlowProject({setup::setting::ShowWelcomePage}), option);
    HWND box = WaitForMessageBox(run.Pid());
    ASSERT_NE(box, nullptr);
    const std::string text = MessageBoxText(box);
    for (const std::string& name : switches) EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;
    EXPECT_NE(text.find("Exit codes"), std::string::npos) << text;
    EXPECT_TRUE(PressOk(box));
    EXPECT_EQ(run.Child().WaitForExit(), Code(setup::ExitCode::Finished));
    EXPECT_FALSE(FolderExists(run.AppFolder()));
  }
}

}  // namespace
