#include "runtime/setup_driver_win.h"

#include <windows.h>

#include <exception>
#include <memory>

#include "base/file_system_win.h"
#include "base/out_of_reach_texts.h"
#include "base/registry_lookup_win.h"
#include "base/run_end_win.h"
#include "base/run_message_box_win.h"
#include "base/stream.h"
#include "base/win_handles.h"
#include "package/corrupted_setup.h"
#include "package/corrupted_setup_win.h"
#include "package/package_reader.h"
#include "package/setting_index.h"
#include "runtime/application_closing_step_win.h"
#include "runtime/background_step_win.h"
#include "runtime/command_line.h"
#include "runtime/command_line_help.h"
#include "runtime/language_names_win.h"
#include "runtime/language_step_win.h"
#include "runtime/preinstall_checks_win.h"
#include "runtime/run_record_win.h"
#include "runtime/run_title_win.h"
#include "runtime/shell_display_name_win.h"
#include "runtime/splash_step_win.h"
#include "runtime/uninstall_log_copy_win.h"
#include "runtime/uninstall_start_win.h"

namespace setup {
namespace {

constexpr char kBuilderProgram[] = "..\\quenfold.exe";

// The builder's "test" start. Its outcome is the builder's business, so a failed start is
// not reported.
void StartBuilderProgram() {
  // Resolved here so the program is taken from that folder only, never from a search path.
  char fullPath[MAX_PATH];
  const DWORD length = GetFullPathNameA(kBuilderProgram, MAX_PATH, fullPath, nullptr);
  if (length == 0 || length >= MAX_PATH) return;
  std::string commandLine = std::string("\"") + fullPath + "\"";

  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  if (CreateProcessA(fullPath, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
    UniqueHandle process(started.hProcess);
    UniqueHandle thread(started.hThread);
  }
}

std::string UpperCaseAnsi(std::string text) {
  if (!text.empty()) CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

void ReadPackage(SetupContext& context, const CommandLine& commandLine) {
  RunState& run = context.Run;
  PackageTables& tables = context.Package.Tables;

  std::unique_ptr<FileStream> packageFile = FileStream::Open(run.PackageFile, FileStream::Mode::Read);
  if (!packageFile) throw PackageDamaged("package file cannot be opened");
  MemoryStream mainSection =
      ReadPackageFile(*packageFile, context.TempFolder.Path, context.Package, ui::Application::ProcessMessages);
  packageFile.reset();
  run.InstallMode = context.Package.Trailer.Marker == kSetupMarker;

  ReadSettingsAndValueRefs(mainSection, tables, LookUpRegistryString);
  // A failed copy is for the uninstaller's start to notice: the copy is then missing.
  if (!run.InstallMode) run.UninstallLogCopy = CopyUninstallLog(run.PackageFile, context.TempFolder);
  run.SilentMode = tables.Settings.IsOptionSet(setting::SilentByDefault);
  ApplyCommandLine(commandLine, run, tables.Settings, ShellDisplayName);
  ReadMainSectionLists(mainSection, tables);
  const std::string asked = run.SelectedLanguageName;
  if (!MatchLanguageOption(run, tables.LanguageList, UpperCaseAnsi, NamesOfLanguage))
    run.Log.Line("/L=" + asked + " matches no language of the package; the language is chosen as without it");
}

// The caption of the taskbar button and of the startup window. The button itself shows with
// the first window that waits for the user (the language dialog or the first page).
void ShowRunCaption(SetupContext& context) {
  const std::string caption = RunTitle(context.Install);
  context.Application.SetCaption(caption);
  if (context.Startup) context.Startup->Window().SetText(caption);
}

[[noreturn]] void RefuseUnreachablePackage(SetupContext& context) {
  RefuseRun(context,
            "the package path '" + context.Run.PackageFile +
                "' is too long or holds characters the code page lacks, and no short form of it fits",
            kSetupFolderOutOfReachText);
}

// Before the package is read: the help needs none, and a damaged one must not hide it.
[[noreturn]] void ShowCommandLineHelp(SetupContext& context) {
  const std::string help = CommandLineHelpText();
  if (context.Run.SilentMode)
    LogUnshownMessage(context.Run.Log, help, "Setup");
  else
    context.Application.Ask(context.Run.Log, help, "Setup", MB_OK | MB_ICONINFORMATION);
  EndRun(ExitCode::Finished);
}

}  // namespace

void RunSetupDriver(SetupContext& context, const std::vector<std::string>& arguments, bool packageOutOfReach) {
  const CommandLine commandLine = ParseCommandLine(arguments);
  context.Run.SilentMode = commandLine.Silent;  // until the package has its say
  StartRunRecord(context, commandLine);
  if (commandLine.TestStart) {
    StartBuilderProgram();
    EndRun(ExitCode::Finished);
  }
  if (commandLine.Help) ShowCommandLineHelp(context);

  context.Run.PackageFile = commandLine.PackageFile;
  // The package is not damaged, only out of reach.
  if (packageOutOfReach) RefuseUnreachablePackage(context);
  if (!FileExists(context.Run.PackageFile))
    AbortCorruptedSetup(context.Run.Log, context.Run.SilentMode, MessageBoxOwner(context),
                        "no package file at '" + context.Run.PackageFile + "'");
  LogPackageFile(context);
  context.Application.SetIconFrom(context.Run.PackageFile);
  CreateRunTempFolder(context);

  try {
    ReadPackage(context, commandLine);
  } catch (const TempFileNotWritten& file) {
    RefuseRun(context, "the temporary file " + std::string(file.what()) + " cannot be written", kTempFolderFailedText);
  } catch (const std::exception& damage) {
    // Damage found by the reader, and the allocation failures that absurd counts in a
    // damaged package cause, end the same way.
    AbortCorruptedSetup(context.Run.Log, context.Run.SilentMode, MessageBoxOwner(context), damage.what());
  }
  LogRunMode(context);
  if (!context.Run.SilentMode) {
    context.Startup.emplace(context.Application.Handle());
    EndUnlessWindowsExist(context.Run.Log, {context.Startup->Window().Handle()});
  }
  ShowRunCaption(context);

  if (!context.Run.InstallMode) {
    PrepareUninstallRun(context);
    ShowRunCaption(context);  // now in the language the log recorded
    LogLanguage(context);
    CloseConfiguredApplications(context);
    return;
  }
  RunPreInstallChecks(context);
  CloseConfiguredApplications(context);
  ShowSplashStep(context);
  ChooseLanguage(context);
  LogLanguage(context);
  ShowBackgroundStep(context);
}

}  // namespace setup
