#include "runtime/uninstall_start_win.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "base/file_system_win.h"
#include "base/run_end_win.h"
#include "base/run_refusal_win.h"
#include "package/language_list.h"
#include "package/record_fields.h"
#include "package/setting_index.h"
#include "runtime/run_title_win.h"
#include "uninstall/finished_removal_win.h"
#include "uninstall/removal_paths.h"
#include "uninstall/removal_win.h"
#include "uninstall/uninstall_state.h"

namespace setup {
namespace {

constexpr char kStateSection[] = "s";
constexpr DWORD kValueBufferSize = 4096;
constexpr char kMissingLogText[] =
    "The uninstall log Uninstall.ini was not found beside the uninstaller, so nothing can be removed.";
constexpr char kUnusableFolderText[] =
    "The uninstall log does not name a folder that can be removed, so nothing was removed:\r\n";

std::string StateValue(const std::string& logCopy, const char* key) {
  std::vector<char> value(kValueBufferSize);
  // A missing key or file gives an empty string, and a value over 4095 characters is cut to leave
  // room for the terminator.
  GetPrivateProfileStringA(kStateSection, key, "", value.data(), kValueBufferSize, logCopy.c_str());
  return value.data();
}

// A silent run logs no box here: the refusal's line says it all.
[[noreturn]] void Refuse(SetupContext& context, const std::string& text) {
  const bool silent = context.Run.SilentMode;
  if (!silent) ui::ShowTaskbarButton(context.Application.Handle());
  const std::string caption = RunTitle(context.Install);
  RefuseAndEnd(context.Run.Log, silent, "refused: " + text,
               silent ? std::nullopt : std::optional(RefusalBox{context.Application.Handle(), text, caption}),
               ExitCode::MissingUninstallLog);
}

// The end of the run then deletes the uninstaller and its emptied folders, as after any
// removal; a silent deployment that runs it again gets its 0.
[[noreturn]] void FinishCutShortRemoval(SetupContext& context) {
  context.Run.Log.Line(
      "no uninstall log, and nothing but the uninstaller in its folder: an earlier removal ran "
      "its steps to the end, and this run deletes the uninstaller");
  context.Run.RemovalDone = true;
  EndRun(ExitCode::Finished);
}

}  // namespace

void PrepareUninstallRun(SetupContext& context) {
  RunState& run = context.Run;
  // The installation folder must not be held as this process's current folder.
  SetCurrentDirectoryA(context.Machine.TempFolder().c_str());
  if (!FileExists(run.UninstallLogCopy)) {
    if (OnlyTheUninstallerIsLeft(run.PackageFile, MachineRemovalGuard(context.Machine))) FinishCutShortRemoval(context);
    Refuse(context, kMissingLogText);
  }
  for (int key = 0; key < 3; ++key)
    run.UninstallState[key] = StateValue(run.UninstallLogCopy, std::to_string(key).c_str());

  PackageTables& tables = context.Package.Tables;
  run.SelectedLanguageIndex =
      UninstallLanguageIndex(run.UninstallState[2], tables.LanguageList.size() / record::LanguageList);
  run.SelectedLanguageName = LanguageNameAt(tables.LanguageList, run.SelectedLanguageIndex);
  tables.Texts.SelectLanguage(run.SelectedLanguageIndex);

  if (UsableInstallDir(run.UninstallState[1], MachineRemovalGuard(context.Machine)).empty())
    Refuse(context, kUnusableFolderText + run.UninstallState[1]);
}

}  // namespace setup
