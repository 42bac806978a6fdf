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

std::optional<ExitCode>& Ending() {
  static std::optional<ExitCode> code;
  return code;
}

void RunStep(RunEndStep step, ExitCode code) {
  // Taken out first: it runs once, even when it ends the run itself.
  const RunEndAction action = std::exchange(Slot(step), nullptr);
  if (action) action(code);
}

}  // namespace

RunEnd::RunEnd() {
  TheSteps() = Steps{};
  Ending().reset();
}

RunEnd::~RunEnd() {
  TheSteps() = Steps{};
  Ending().reset();
}

void SetRunEndStep(RunEndStep step, RunEndAction action) { Slot(step) = std::move(action); }

void ClearRunEndStep(RunEndStep step) { Slot(step) = nullptr; }

void RunEndStepNow(RunEndStep step) { RunStep(step, ExitCode::Finished); }

ScopedRunEndStep::ScopedRunEndStep(RunEndStep step, RunEndAction action) : step_(step) {
  SetRunEndStep(step, std::move(action));
}

ScopedRunEndStep::~ScopedRunEndStep() {
  if (const std::optional<ExitCode> code = EndingCode())
    RunStep(step_, *code);
  else
    ClearRunEndStep(step_);
}

void EndRun(ExitCode code) {
  if (!Ending()) Ending() = code;
  throw RunEnding(*Ending());
}

std::optional<ExitCode> EndingCode() { return Ending(); }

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
