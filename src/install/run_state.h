#pragma once
// Process-wide state of one run, owned by the entry and passed by reference.

#include <array>
#include <cstdint>
#include <string>

#include "base/exit_code.h"
#include "base/run_log.h"

namespace setup {

struct RunState {
  std::string PackageFile;
  bool InstallMode = false;
  bool SilentMode = false;
  bool ShowProgress = false;  // a silent run that shows its progress window ("/SP")
  bool NoCancel = false;
  uint8_t SelectedLanguageIndex = 0;
  std::string SelectedLanguageName;
  bool LanguageConfirmed = false;
  std::string UninstallLogCopy;
  // Keys "0", "1", "2" of section [s] of the uninstall log: item count, folder, language.
  std::array<std::string, 3> UninstallState;
  // The removal has begun deleting; until it is done, an end of the run puts the log back.
  bool RemovalStarted = false;
  // Every removal step has run: the end of the run finishes what only the launcher's end
  // allows (the uninstaller's own file and its folder).
  bool RemovalDone = false;
  // Every step writes what it did here; /LOG gives it a file.
  RunLog Log;
};

// How a run that went to its end ends: finished, or finished with items it could not do.
inline ExitCode FinishedExitCode(const RunState& run) {
  return run.Log.FailedItemCount() > 0 ? ExitCode::ItemsFailed : ExitCode::Finished;
}

}  // namespace setup
