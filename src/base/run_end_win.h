#pragma once
// A run ends in one place: the entry calls EndProcess with the exit code that says how it
// ended. Code that decides an end elsewhere (a refusal, a cancel, the last page) calls EndRun,
// which keeps the code and unwinds to the entry; window procedures and timer callbacks stop it
// at the system's frame and let the message loop they return to leave instead.
//
// What must happen at an end is kept here, one step each, set by the code that knows about it
// and run once, in the order of RunEndStep, whoever ends the run. A step that is done before
// the end (the temporary folder once the installation is through) is run ahead and left out at
// the end; a step of a stretch of the run that is left because the run ends runs as it is left.

#include <functional>
#include <optional>

#include "base/exit_code.h"

namespace setup {

// The steps of an end, in the order they run.
enum class RunEndStep {
  // The writer thread is abandoned and a half-gathered file deleted: nothing the extraction
  // holds open may keep the temporary folder in place.
  StopExtraction,
  // A removal left undone puts its log back from the copy in the temporary folder.
  RestoreUninstallLog,
  // A finished removal reports to its launcher and then deletes Uninstall.exe.
  HandOffToLauncher,
  RemoveTempFolder,
  // The run log's last line.
  LogExitCode,
  // The launcher learns the exit code; the last thing before the process ends.
  ReportToLauncher,
};

using RunEndAction = std::function<void(ExitCode)>;

// The owner of what happens at the end of the run: one per process, made first by the entry;
// the steps are set for its lifetime.
class RunEnd {
 public:
  RunEnd();
  ~RunEnd();
  RunEnd(const RunEnd&) = delete;
  RunEnd& operator=(const RunEnd&) = delete;
};

// Sets what `step` does at the end; a step is set by one place only.
void SetRunEndStep(RunEndStep step, RunEndAction action);
void ClearRunEndStep(RunEndStep step);
// Runs `step` now, ahead of the end, which then leaves it out.
void RunEndStepNow(RunEndStep step);

// A step that belongs to a stretch of the run (the extraction, the removal): set while the
// object lives, and run when it goes because the run ends.
class ScopedRunEndStep {
 public:
  ScopedRunEndStep(RunEndStep step, RunEndAction action);
  ~ScopedRunEndStep();
  ScopedRunEndStep(const ScopedRunEndStep&) = delete;
  ScopedRunEndStep& operator=(const ScopedRunEndStep&) = delete;

 private:
  RunEndStep step_;
};

// What EndRun throws; nothing but the entry and the system's callbacks catch it.
class RunEnding {
 public:
  explicit RunEnding(ExitCode code) : code_(code) {}
  ExitCode Code() const { return code_; }

 private:
  ExitCode code_;
};

// Ends the run with `code`: the first end decided wins, a later one unwinds with it.
[[noreturn]] void EndRun(ExitCode code);
// The code of the end under way, once EndRun was called.
std::optional<ExitCode> EndingCode();

// Runs every step that is set, in order, and ends the process with `code`: the entry's call.
[[noreturn]] void EndProcess(ExitCode code);

}  // namespace setup
