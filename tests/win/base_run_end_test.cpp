// An end decided away from the entry: EndRun unwinds, a stretch's step runs as the stretch is
// left for the end (and only then), and a message that ends the run inside long work leaves
// the work at its next pump instead of letting it go on.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

#include "base/run_end_win.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/timer.h"

namespace {

using setup::ExitCode;
using setup::RunEnding;
using setup::RunEndStep;

TEST(RunEnd, AStretchsStepRunsWithTheEndsCodeOnlyWhenTheRunEndsInIt) {
  const setup::RunEnd fresh;
  std::optional<ExitCode> ranWith;
  auto record = [&ranWith](ExitCode code) { ranWith = code; };

  { const setup::ScopedRunEndStep step(RunEndStep::StopExtraction, record); }
  EXPECT_FALSE(ranWith) << "a stretch that ends normally leaves its step undone";
  setup::RunEndStepNow(RunEndStep::StopExtraction);
  EXPECT_FALSE(ranWith) << "and cleared";

  std::optional<ExitCode> caught;
  try {
    const setup::ScopedRunEndStep step(RunEndStep::StopExtraction, record);
    setup::EndRun(ExitCode::Cancelled);
  } catch (const RunEnding& ending) {
    caught = ending.Code();
  }
  EXPECT_EQ(caught, ExitCode::Cancelled);
  EXPECT_EQ(ranWith, ExitCode::Cancelled);
  EXPECT_EQ(setup::EndingCode(), ExitCode::Cancelled);

  try {
    setup::EndRun(ExitCode::Finished);
  } catch (const RunEnding& ending) {
    caught = ending.Code();
  }
  EXPECT_EQ(caught, ExitCode::Cancelled) << "the first end decided stands";
}

TEST(RunEnd, AnEndDecidedInATimerCallbackLeavesThePumpingWork) {
  const setup::RunEnd fresh;
  setup::ui::OneShotTimer timer;
  timer.Start(1, [] { setup::EndRun(ExitCode::Cancelled); });
  std::optional<ExitCode> left;
  int pumps = 0;
  try {
    // The long work: it pumps until an end stops it.
    for (; pumps < 1000; ++pumps) {
      setup::ui::Application::ProcessMessages();
      Sleep(2);
    }
  } catch (const RunEnding& ending) {
    left = ending.Code();
  }
  EXPECT_EQ(left, ExitCode::Cancelled) << "the work went on for " << pumps << " pumps";
  // The callback stopped the end at the system's frame and woke the loop with a quit message.
  MSG quit;
  ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, static_cast<WPARAM>(ExitCode::Cancelled));
}

}  // namespace
