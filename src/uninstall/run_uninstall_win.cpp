#include "uninstall/run_uninstall_win.h"

#include <windows.h>
#include <shellapi.h>

#include <chrono>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/ascii_case.h"
#include "base/lenient_int.h"
#include "base/pause.h"
#include "base/run_end_win.h"
#include "install/logged_lists.h"
#include "install/run_programs_win.h"
#include "install/uninstall_log.h"
#include "install/uninstall_log_win.h"
#include "package/record_fields.h"
#include "package/record_view.h"
#include "package/setting_index.h"
#include "package/text_index.h"
#include "uninstall/entry_removal_win.h"
#include "uninstall/log_trust_win.h"
#include "uninstall/logged_paths.h"
#include "uninstall/removal_paths.h"
#include "uninstall/removal_programs_ui.h"
#include "uninstall/removal_win.h"
#include "uninstall/uninstall_log_restore_win.h"
#include "uninstall/uninstall_state.h"

namespace setup {
namespace {

constexpr auto kPauseBeforeFirstAction = std::chrono::milliseconds(200);
constexpr auto kPauseBeforeDone = std::chrono::milliseconds(1024);
constexpr size_t kLogSectionBufferStart = 64 * 1024;
// Far beyond any real log; a larger section is read as far as this.
constexpr size_t kLogSectionBufferLimit = 1024 * 1024 * 1024;
constexpr char kLoggedPathsSection[] = "f";
constexpr int32_t kProgramsBefore = 0;
constexpr int32_t kProgramsAfter = 1;

// The whole section in one read, grown until it fits: a read key by key up to the count in
// section [s] would trust that count.
std::vector<std::string> LoggedPathLines(const std::string& logCopy) {
  std::vector<char> buffer(kLogSectionBufferStart);
  for (;;) {
    const DWORD length = GetPrivateProfileSectionA(kLoggedPathsSection, buffer.data(),
                                                   static_cast<DWORD>(buffer.size()), logCopy.c_str());
    if (length + 2 < buffer.size() || buffer.size() >= kLogSectionBufferLimit) {
      std::vector<std::string> lines;
      for (const char* line = buffer.data(); *line && line < buffer.data() + length; line += lstrlenA(line) + 1)
        lines.emplace_back(line);
      return lines;
    }
    buffer.resize(buffer.size() * 2);
  }
}

// A folder can only become empty once the last of its logged files is gone, so its parents
// are pruned after that one instead of tried after each (a guarded open that fails per file).
void RemoveLoggedPaths(Removal& removal, const std::vector<std::string>& paths) {
  std::unordered_map<std::string, size_t> filesLeft;
  for (const std::string& path : paths) ++filesLeft[AsciiUpperCase(ParentPath(path))];
  for (const std::string& path : paths) {
    removal.DeleteAndPrune(path, true, --filesLeft[AsciiUpperCase(ParentPath(path))] == 0);
    removal.Advance();
  }
}

// Stands in place of a field number for a list without a flag; being negative, it cannot clash
// with a real field.
constexpr int kEveryRecord = -1;

// Both registry lists begin with the root code, the key and the value name.
namespace registry_field = field::registry_deletion;
static_assert(int{field::registry_entry::RootCode} == int{registry_field::RootCode} &&
              int{field::registry_entry::Key} == int{registry_field::Key} &&
              int{field::registry_entry::ValueName} == int{registry_field::ValueName});

void RemoveRegistryList(Removal& removal, const std::vector<std::string>& list, int fields, int flagField) {
  const RecordView records(list, fields);
  for (size_t r = 0; r < records.Count(); ++r) {
    if (flagField != kEveryRecord && ParseLenientInt(records.Field(r, flagField)) != 1) continue;
    removal.RemoveRegistryValue(ParseLenientInt(records.Field(r, registry_field::RootCode)),
                                ExpandPath(removal.Context(), records.Field(r, registry_field::Key)),
                                ExpandPath(removal.Context(), records.Field(r, registry_field::ValueName)));
  }
}

void RemoveUninstallDeletions(Removal& removal) {
  const RecordView records(removal.Context().Package.Tables.UninstallDeletions, record::UninstallDeletions);
  for (size_t r = 0; r < records.Count(); ++r) {
    const std::string path = ExpandPath(removal.Context(), records.Field(r, field::deletion::Path));
    switch (ParseLenientInt(records.Field(r, field::deletion::Kind))) {
      case 0:
        removal.DeleteAndPrune(path, true);
        break;
      case 1:
        removal.DeleteAndPrune(path, false);
        break;
      case 2:
        removal.DeleteTree(path);
        break;
      default:
        break;
    }
    removal.Advance();
  }
}

void OpenAfterUninstallPage(const InstallContext& context) {
  const std::string page = context.Settings().Text(setting::AfterUninstallPage);
  ShellExecuteA(nullptr, "open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  context.Run.Log.Line("opened after the removal: " + page);
}

}  // namespace

void RunUninstall(InstallContext& context, UninstallerUi& ui) {
  const SetupSettings& settings = context.Settings();
  const LanguageTexts& texts = context.Texts();
  Removal removal(context, ui, MachineRemovalGuard(context.Machine));
  context.InstallDir = UsableInstallDir(context.Run.UninstallState[1], removal.Guard());
  // The count in section [s] is a hint only: the removal visits the keys the section holds.
  const std::vector<std::string> loggedPaths = LoggedPathsInOrder(LoggedPathLines(context.Run.UninstallLogCopy));
  context.Run.Log.Line("removal of " + context.InstallDir);
  // Uninstall.ini is read now, from its copy; the file itself is the one to judge.
  if (!context.InstallDir.empty() &&
      ElevatedWithLogOpenToNonAdministrators(ParentPath(context.Run.PackageFile) + "\\" + kUninstallLogName)) {
    removal.Guard().ConfineTo(context.InstallDir);
    context.Run.Log.Line(
        "elevated, and the uninstall log can be changed by users who are not administrators: only what lies in " +
        context.InstallDir + " is removed");
  }
  // A log that lists what to undo (it may name an earlier installation's entries too) is
  // followed in place of the package's own lists, its paths judged as every other path; it
  // lies beside Uninstall.exe, whose own lists whoever could change the log could change too.
  if (const auto log = ReadUninstallLogFile(context.Run.UninstallLogCopy)) UseLoggedLists(*log, context.Package.Tables);
  if (std::to_string(loggedPaths.size()) != context.Run.UninstallState[0])
    context.Run.Log.Line("the log counts " + context.Run.UninstallState[0] + " paths and holds " +
                         std::to_string(loggedPaths.size()));

  ui.SetProgressRange(RemovalProgressTotal(settings, static_cast<int32_t>(loggedPaths.size())));
  ui.ProcessMessages();
  // The page's moment to show itself; a silent run shows none.
  if (!context.Run.SilentMode) Pause(kPauseBeforeFirstAction);

  RemovalProgramsUi programsUi(ui);
  RunPrograms(context, programsUi, kProgramsBefore);
  if (settings.IsOptionSet(setting::ServerRegistrationCount)) UnregisterServers(removal);
  // The uninstaller's own file may still be held by its launcher; the end of the run
  // finishes it once the launcher has gone. An end before the last step puts the log back.
  UndoneRemovalGuard undone(context.Run);
  removal.DeleteAndPrune(context.InstallDir + kUninstallerName, true);
  RemoveIniEntries(removal);
  RemoveLoggedPaths(removal, loggedPaths);
  RemoveRegistryList(removal, context.Package.Tables.RegistryEntries, record::RegistryEntries,
                     field::registry_entry::RemoveAtUninstall);
  RemoveRegistryList(removal, context.Package.Tables.UninstallRegistryDeletions, record::UninstallRegistryDeletions,
                     kEveryRecord);
  RemoveUninstallDeletions(removal);
  if (settings.IsOptionSet(setting::FontCount)) RemoveFonts(removal);
  RunPrograms(context, programsUi, kProgramsAfter);
  // The log goes last, so a removal cut short anywhere before (a crash, a kill, a power cut)
  // is finished by running Uninstall.exe again: what was removed is simply not found.
  removal.DeleteAndPrune(context.InstallDir + kUninstallLogName, true);
  undone.Done();

  if (settings.IsOptionSet(setting::OfferAfterUninstallPage) && ui.AfterUninstallBoxTicked())
    OpenAfterUninstallPage(context);
  RunEndStepNow(RunEndStep::RemoveTempFolder);
  if (context.Run.SilentMode) return;

  ui.ProgressToMaximum();
  removal.AddLine(texts.Text(text::RemovalLastLine));
  ui.ProcessMessages();
  std::this_thread::sleep_for(kPauseBeforeDone);
  ui.ShowRemovalDone(context.Run.Log.FailedItemCount());
}

}  // namespace setup
