#include "base/run_end_win.h"

#include <windows.h>

#include <array>
#include <utility>

namespace setup {
namespace {

constexpr size_t kStepCount = static_cast<size_t>(RunEndStep::ReportToLauncher) + 1;

using Steps = std::array<RunEndAction, kStepCount>;

Steps& TheSteps() {
  static Steps steps;
  return steps;
}

RunEndAction& Slot(RunEndStep step) { return TheSteps()[static_cast<size_t>(step)]; }

}  // namespace

RunEnd::RunEnd() { TheSteps() = Steps{}; }

RunEnd::~RunEnd() { TheSteps() = Steps{}; }

void SetRunEndStep(RunEndStep step, RunEndAction action) { Slot(step) = std::move(action); }

void ClearRunEndStep(RunEndStep step) { Slot(step) = nullptr; }

void RunEndStepNow(RunEndStep step) {
  // Taken out first: it runs once, even when it ends the run itself.
  const RunEndAction action = std::exchange(Slot(step), nullptr);
  if (action) action(ExitCode::Finished);
}

ScopedRunEndStep::ScopedRunEndStep(RunEndStep step, RunEndAction action) : step_(step) {
  SetRunEndStep(step, std::move(action));
}

ScopedRunEndStep::~ScopedRunEndStep() { ClearRunEndStep(step_); }

void EndProcess(ExitCode code) {
  // Each step is taken out before it runs: a step that itself ends the run does not run twice,
  // and the end it starts goes on with the steps after it.
  for (RunEndAction& slot : TheSteps()) {
    const RunEndAction action = std::exchange(slot, nullptr);
    if (action) action(code);
  }
  ExitProcess(static_cast<UINT>(code));
}

}  // namespace setup
