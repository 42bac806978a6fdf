#pragma once
// A status line and a bar as the installation's progress: the wizard's installing page and the
// progress window of a silent run with progress show it the same way.
//
// The steps report every file; the window shows the latest status and bar position at most
// every 50 ms, and runs pending messages at most every 10 ms, so a click is answered promptly
// without a window request per file. Whatever is held back is shown by Flush (before a box,
// before the next page) and at the bar's end.

#include <optional>
#include <string>

#include "base/interval_pace.h"
#include "install/installer_ui.h"
#include "ui/toolkit/controls.h"

namespace setup::ui {

class ProgressDisplay final : public InstallProgress {
 public:
  ProgressDisplay(Label& status, ProgressBar& bar);

  void SetStatus(const std::string& text) override;
  void SetProgressRange(int32_t maximum) override;
  int32_t ProgressMaximum() const override;
  void StepProgress() override;
  void ProgressToMaximum() override;
  void ProcessMessages() override;

  // Shows what is held back.
  void Flush();

 private:
  void FlushIfDue();

  Label& status_;
  ProgressBar& bar_;
  IntervalPace windowPace_;
  IntervalPace messagePace_;
  std::optional<std::string> pendingStatus_;
  int32_t pendingSteps_ = 0;
  mutable std::optional<int32_t> maximum_;  // read from the bar once, then kept
};

}  // namespace setup::ui
