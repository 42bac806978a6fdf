#include "install/run_programs_win.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>

#include "base/lenient_int.h"
#include "base/path_parts.h"
#include "base/win_handles.h"
#include "package/record_fields.h"
#include "package/record_view.h"
#include "package/text_index.h"

namespace setup {
namespace {

// The longest gap between two rounds of window messages; the end of the program is noticed at
// once, since it ends the wait early.
constexpr DWORD kWaitSliceMs = 50;

RecordView RecordsOfThisRun(const InstallContext& context) {
  const SetupSettings& settings = context.Settings();
  const auto& list = context.Package.Tables.RunEntries;
  // Setup records come first in the list and the uninstaller's follow. With counts 3 and 2, a
  // setup sees records 0 to 2 and an uninstaller 3 and 4. A negative setup count is taken as 0, so
  // the uninstaller's start is not below the list.
  const int32_t setupCount = std::max(0, settings.OptionInt(setting::SetupRunCount));
  if (context.Run.InstallMode) return RecordView(list, record::RunEntries, 0, setupCount);
  return RecordView(list, record::RunEntries, setupCount, settings.OptionInt(setting::UninstallRunCount));
}

// The slices let the wizard repaint and answer a close request while the program runs.
void WaitWithMessages(HANDLE process, InstallProgress& ui) {
  while (WaitForSingleObject(process, kWaitSliceMs) == WAIT_TIMEOUT) ui.ProcessMessages();
}

}  // namespace

void RunPrograms(const InstallContext& context, InstallProgress& ui, int32_t stage) {
  if (context.Run.InstallMode) ui.SetStatus(context.Texts().Text(text::RunProgramsStatus));
  ui.ProcessMessages();
  const RecordView records = RecordsOfThisRun(context);
  RunLog& log = context.Run.Log;
  for (size_t r = 0; r < records.Count(); ++r) {
    if (ParseLenientInt(records.Field(r, field::run::Stage)) != stage) continue;
    const std::string program = ExpandPath(context, records.Field(r, field::run::Program));
    const std::string parameters = ExpandPath(context, records.Field(r, field::run::Parameters));
    const std::string folder = FolderPart(program);
    const bool wait = records.Field(r, field::run::Wait) == "1";

    SHELLEXECUTEINFOA start{};
    start.cbSize = sizeof start;
    start.fMask = SEE_MASK_FLAG_NO_UI | (wait ? SEE_MASK_NOCLOSEPROCESS | SEE_MASK_DOENVSUBST : 0);
    start.lpFile = program.c_str();
    start.lpParameters = parameters.c_str();
    start.lpDirectory = folder.c_str();
    start.nShow = ParseLenientInt(records.Field(r, field::run::Show));
    const std::string what = "program " + program + (parameters.empty() ? "" : " " + parameters);
    if (!ShellExecuteExA(&start)) {
      log.ItemFailed(what + ": not started", GetLastError());
    } else if (UniqueHandle process(start.hProcess); wait && process) {
      log.Line(what + ": started, waiting for it to end");
      WaitWithMessages(process.Get(), ui);
      log.Line(what + ": ended");
    } else {
      log.Line(what + ": started");
    }
    ProgressStep(ui);
  }
}

}  // namespace setup
