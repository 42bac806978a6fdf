#include "runtime/run_record_win.h"

#include <windows.h>

#include <string>
#include <utility>

#include "base/file_system_win.h"
#include "base/out_of_reach_texts.h"
#include "base/path_parts.h"
#include "base/run_end_win.h"
#include "base/run_refusal_win.h"
#include "base/stale_work_folders_win.h"
#include "base/temp_work_folder_win.h"
#include "package/corrupted_setup.h"
#include "package/language_list.h"

namespace setup {
namespace {

const char* Meaning(ExitCode code) {
  switch (code) {
    case ExitCode::Finished:
      return "finished";
    case ExitCode::Cancelled:
      return "cancelled";
    case ExitCode::PackageDamaged:
      return "damaged package";
    case ExitCode::CheckRefused:
      return "refused";
    case ExitCode::MissingUninstallLog:
      return "no uninstall log";
    case ExitCode::ItemsFailed:
      return "finished, some items failed";
    case ExitCode::RuntimeEndedUnexpectedly:
      return "ended unexpectedly";
    case ExitCode::RestartNeeded:
      return "finished, a restart is needed";
  }
  return "unknown";
}

}  // namespace

void StartRunRecord(SetupContext& context, const CommandLine& commandLine) {
  const std::string temp = UserTempFolder();
  context.LogFile.Attach(context.Run.Log, RunLogPath(commandLine, temp),
                         DefaultRunLogPath(commandLine.PackageFile, temp));
  context.Run.Log.Line(std::string("command line: ") + GetCommandLineA());
  SetRunEndStep(RunEndStep::LogExitCode, [&log = context.Run.Log](ExitCode code) {
    log.Line("exit code " + std::to_string(static_cast<unsigned>(code)) + " (" + Meaning(code) + ")");
  });
}

void LogPackageFile(const SetupContext& context) {
  const std::string& path = context.Run.PackageFile;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
    context.Run.Log.Line("package: " + path + " (size unknown, Windows error " + std::to_string(GetLastError()) + ")");
    return;
  }
  // Windows gives the size in two 32-bit halves: high 1 and low 5 make 4294967301. The cast has to
  // come before the shift, because shifting a 32-bit value by 32 bits is undefined.
  const uint64_t size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  context.Run.Log.Line("package: " + path + " (" + std::to_string(size) + " bytes)");
}

void LogRunMode(const SetupContext& context) {
  const RunState& run = context.Run;
  run.Log.Line(std::string("mode: ") + (run.InstallMode ? "setup" : "uninstall") +
               (!run.SilentMode    ? ", interactive"
                : run.ShowProgress ? ", silent with progress"
                                   : ", silent"));
}

void LogLanguage(const SetupContext& context) {
  const RunState& run = context.Run;
  const std::string name = !run.SelectedLanguageName.empty()
                               ? run.SelectedLanguageName
                               : LanguageNameAt(context.Package.Tables.LanguageList, run.SelectedLanguageIndex);
  run.Log.Line("language: " + name + " (number " + std::to_string(run.SelectedLanguageIndex) + ")");
}

void EndUnlessWindowsExist(const RunLog& log, std::initializer_list<HWND> windows) {
  for (HWND window : windows) {
    if (!window) RefuseRunWithoutWindows(log);
  }
}

void CreateRunTempFolder(SetupContext& context) {
  if (auto folder = CreateTempWorkFolder()) {
    context.TempFolder = std::move(*folder);
    SetRunEndStep(RunEndStep::RemoveTempFolder,
                  [&folder = context.TempFolder](ExitCode) { RemoveTempWorkFolder(folder); });
    context.Run.Log.Line("temporary folder: " + context.TempFolder.Path);
    // Our own is held by now, so it is never among them.
    for (const std::string& stale :
         RemoveStaleWorkFolders(FolderPart(WithoutTrailingBackslash(context.TempFolder.Path))))
      context.Run.Log.Line("left by an earlier run, removed: " + stale);
    return;
  }
  const DWORD error = GetLastError();
  const std::string temp = UserTempFolder();
  // Windows names the folder, but the ANSI functions cannot take any form of its path.
  if (temp.empty())
    RefuseRun(context,
              "the temporary folder's path is too long or holds characters the code page lacks, and no short form "
              "of it fits",
              kTempFolderOutOfReachText);
  RefuseRun(context, "no temporary folder can be created in " + temp + " (Windows error " + std::to_string(error) + ")",
            kTempFolderFailedText);
}

void RefuseRun(const SetupContext& context, const std::string& reason, const std::string& boxText) {
  RefuseAndEnd(context.Run.Log, context.Run.SilentMode, "refused: " + reason,
               RefusalBox{MessageBoxOwner(context), boxText, kErrorCaption}, ExitCode::CheckRefused);
}

}  // namespace setup
