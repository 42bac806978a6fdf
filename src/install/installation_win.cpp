#include "install/installation_win.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/run_end_win.h"
#include "install/file_extraction_win.h"
#include "install/fonts_win.h"
#include "install/ini_entries_win.h"
#include "install/install_folder_win.h"
#include "install/registry_writer_win.h"
#include "install/run_programs_win.h"
#include "install/server_registration_win.h"
#include "install/shortcuts_win.h"
#include "install/uninstaller_writer_win.h"
#include "package/check_transform.h"
#include "package/file_names.h"
#include "package/package_layout.h"
#include "package/setting_index.h"
#include "package/text_index.h"

namespace setup {
namespace {

constexpr char kInstallFolderRefusedText[] = "The installation folder cannot be used:\n";

// Lets the full bar be seen before the next page replaces it (a silent run shows none).
constexpr auto kFullBarPause = std::chrono::milliseconds(100);

constexpr int32_t kBeforeFiles = 0;
constexpr int32_t kAtTheEnd = 1;

// The integrity value recomputed from settings 0..34 equals the stored check value.
bool PackageIntegrityHolds(const SetupSettings& settings) {
  return PackageIntegrityValue(settings) == settings.Text(setting::PackageCheckValue);
}

// The installation itself is done, so the user learns what is missing instead of finding a
// broken uninstaller later.
std::string UninstallerNotWrittenText(const std::string& installDir) {
  return "The program was installed, but its uninstaller could not be written to the folder\r\n" + installDir;
}

}  // namespace

// The order matters: registry values and stage-1 programs may name files written before
// them, and the uninstall log lists the files and shortcuts made before it.
void RunInstallation(const InstallContext& context, InstallerUi& ui) {
  context.Run.Log.Line("installation started, folder " + context.InstallDir);
  ui.SetProgressRange(context.Settings().OptionInt(setting::ProgressTotal));
  if (!PackageIntegrityHolds(context.Settings())) ui.AbortCorruptedSetup("the integrity check value does not match");
  CheckFileData(context, ui);
  if (const auto problem = InstallFolderProblem(context.InstallDir)) {
    context.Run.Log.Line("refused: the installation folder " + context.InstallDir + " cannot be used: " + *problem);
    ui.ShowError(kInstallFolderRefusedText + context.InstallDir, context.Settings().Text(setting::SetupTitle));
    EndRun(ExitCode::CheckRefused);
  }

  RunPrograms(context, ui, kBeforeFiles);
  std::vector<std::string> installedItems;
  ExtractFiles(context, ui, installedItems);
  const bool makesUninstaller = context.Settings().IsOptionSet(setting::CreateUninstaller);
  WriteRegistryEntries(context, ui, makesUninstaller ? RegistryPass::AllButAddRemoveEntry : RegistryPass::All);
  InstallFonts(context, ui);
  ui.SetStatus(context.Texts().Text(text::ShortcutsStatus));
  CreateShortcuts(context, ui, installedItems);

  bool uninstallerWritten = true;
  if (makesUninstaller) {
    ui.SetStatus(context.Texts().Text(text::UninstallerStatus));
    uninstallerWritten =
        WriteUninstaller(context, context.TempFolder.Path + NumberedTempFileName(section::LauncherImage),
                         installedItems, [&ui] { ui.ProcessMessages(); });
    installedItems.clear();
    ProgressStep(ui);
    if (uninstallerWritten)
      WriteRegistryEntries(context, ui, RegistryPass::AddRemoveEntry);
    else
      context.Run.Log.Line("the Add/Remove Programs entry is not written: it would name no uninstaller");
  }

  WriteIniEntries(context, ui);
  if (context.Settings().IsOptionSet(setting::ServerRegistrationCount)) RegisterServers(context, ui);
  RunPrograms(context, ui, kAtTheEnd);

  ui.SetStatus(context.Texts().Text(text::RemovingTempFilesStatus));
  RunEndStepNow(RunEndStep::RemoveTempFolder);
  const unsigned failedItems = context.Run.Log.FailedItemCount();
  context.Run.Log.Line("installation finished, " + std::to_string(failedItems) + " items failed");
  ui.ProgressToMaximum();
  if (!context.Run.SilentMode) std::this_thread::sleep_for(kFullBarPause);
  if (failedItems > 0)
    ui.ReportFailedItems(failedItems,
                         uninstallerWritten ? std::string() : UninstallerNotWrittenText(context.InstallDir));
}

}  // namespace setup
