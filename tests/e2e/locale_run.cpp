/*
 * The constructor builds a package and runs it through a Unix shell script, whose exit status is
 * all WaitForExit reads. The runtime's process id stays 0 until WaitForWindow finds a window. Only
 * after that can the destructor end a run that is still going.
 */
#include "locale_run.h"

#include "base/win_handles.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace locale_e2e {

using test_support::ShellQuoted;

LocaleRun::LocaleRun(const std::string& locale, setup::builder::PackageProject project, const std::string& options)
    : appFolder_(scratch_.Path() + "app") {
  project.Set(setup::setting::DefaultInstallDir, appFolder_);
  test_support::RemoveRunTempFolders();
  const std::string package = scratch_.Path() + "package.exe";
  setup::builder::BuildPackageFile(project, package);
  std::string command =
      "LC_ALL=" + locale + " wine " + ShellQuoted(test_support::DosPath(SETUPRT_EXE)) + " " + ShellQuoted(package);
  // Options reach the shell unquoted, so callers must quote for it: a bare C:\x would arrive as
  // C:x.
  if (!options.empty()) command += " " + options;
  script_.emplace(command + " >/dev/null 2>&1", scratch_.Path());
}

LocaleRun::~LocaleRun() {
  // Wait gives an optional, so an exit code of 0 also counts as ended.
  if (script_->Wait(0) || !process_) return;
  setup::UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, process_));
  if (!process) return;
  TerminateProcess(process.Get(), 255);
  // Termination is asynchronous; both waits come before scratch_, the script's folder, is
  // destroyed.
  WaitForSingleObject(process.Get(), 5000);
  script_->Wait(5000);
}

HWND LocaleRun::WaitForWindow(bool (*wanted)(HWND), DWORD timeoutMs) {
  HWND found = nullptr;
  test_support::WaitFor(
      [&] {
        found = test_support::FindTopLevelWindow(process_, [wanted](HWND window) { return wanted(window); });
        return found != nullptr;
      },
      timeoutMs);
  // Later searches pass this id instead of 0.
  if (found && !process_) process_ = test_support::ProcessOf(found);
  return found;
}

std::optional<int> LocaleRun::WaitForExit(DWORD timeoutMs) { return script_->Wait(timeoutMs); }

}  // namespace locale_e2e
