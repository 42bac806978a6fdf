#include "runtime/uninstaller_handoff_win.h"

#include <windows.h>

#include <cstdlib>
#include <memory>

#include "base/launcher_link.h"
#include "base/run_end_win.h"
#include "base/win_handles.h"
#include "install/uninstall_log.h"
#include "uninstall/removal_paths.h"
#include "uninstall/removal_win.h"

namespace setup {
namespace {

// The launcher ends as soon as it has read the report, and its image is released a moment
// later; on a loaded machine either can take seconds, and giving up early would leave
// Uninstall.exe behind for good.
constexpr DWORD kLauncherEndTimeoutMs = 60000;
constexpr DWORD kDeleteTimeoutMs = 10000;

struct LauncherLink {
  UniqueHandle report;    // write end of the launcher's pipe
  UniqueHandle launcher;  // the launcher process, to wait for its end
};

// The handles named by the variable, kept only when they are what the launcher promised:
// a pipe and a process. The variable goes, so no program started later sees stale values.
std::unique_ptr<LauncherLink> ReadLauncherLink() {
  char value[64] = {};
  const DWORD length = GetEnvironmentVariableA(kLauncherLinkVariable, value, sizeof(value));
  SetEnvironmentVariableA(kLauncherLinkVariable, nullptr);
  if (length == 0 || length >= sizeof(value)) return nullptr;
  char* rest = nullptr;
  const unsigned long pipe = std::strtoul(value, &rest, 10);
  if (!rest || *rest != ',') return nullptr;
  const unsigned long process = std::strtoul(rest + 1, nullptr, 10);
  auto link = std::make_unique<LauncherLink>();
  link->report.Reset(reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(pipe)));
  link->launcher.Reset(reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(process)));
  if (GetFileType(link->report.Get()) != FILE_TYPE_PIPE ||
      WaitForSingleObject(link->launcher.Get(), 0) != WAIT_TIMEOUT) {
    // Not ours to close: whatever these numbers name belongs to someone else.
    link->report.Release();
    link->launcher.Release();
    return nullptr;
  }
  // Programs the run starts must not keep the launcher waiting.
  SetHandleInformation(link->report.Get(), HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(link->launcher.Get(), HANDLE_FLAG_INHERIT, 0);
  return link;
}

// Once only: the pipe is closed after it.
void Report(LauncherLink& link, ExitCode code, bool outlivesLauncher) {
  if (!link.report) return;
  const LauncherReport report{static_cast<uint32_t>(code), outlivesLauncher ? 1u : 0u};
  DWORD written = 0;
  WriteFile(link.report.Get(), &report, sizeof(report), &written, nullptr);
  link.report.Reset();
}

// This program lies in the launcher's private folder; Windows deletes a running program only
// at the next restart.
void MarkOwnCopyForRestart(RunLog& log) {
  char own[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, own, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  const std::string image(own, length);
  const std::string folder = ParentPath(image);
  const bool marked = MoveFileExA(image.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) &&
                      MoveFileExA(folder.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  log.Line(marked ? "runtime copy marked for deletion at restart: " + image
                  : "runtime copy left, no deletion at restart allowed: " + image);
}

void FinishRemoval(SetupContext& context, LauncherLink& link, ExitCode code) {
  Report(link, code, true);
  RunLog& log = context.Run.Log;
  if (WaitForSingleObject(link.launcher.Get(), kLauncherEndTimeoutMs) != WAIT_OBJECT_0) {
    log.Line("the launcher did not end; Uninstall.exe stays");
    return;
  }
  const std::string uninstaller = context.Run.PackageFile;
  RemovalGuard& guard = MachineRemovalGuard(context.Machine);
  // The launcher's image can stay locked for a moment after its process ended.
  if (DeleteReleasedFile(uninstaller, guard, log, kDeleteTimeoutMs)) PruneEmptyFolders(ParentPath(uninstaller), guard);
  MarkOwnCopyForRestart(log);
}

}  // namespace

void TakeOverLauncherLink(SetupContext& context) {
  std::shared_ptr<LauncherLink> link = ReadLauncherLink();
  if (!link) return;
  SetRunEndStep(RunEndStep::HandOffToLauncher, [&context, link](ExitCode code) {
    // A removal left undone keeps its uninstaller (and its log is back), so the user can
    // finish it later.
    if (context.Run.RemovalDone) FinishRemoval(context, *link, code);
  });
  SetRunEndStep(RunEndStep::ReportToLauncher, [link](ExitCode code) { Report(*link, code, false); });
}

}  // namespace setup
