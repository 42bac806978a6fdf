#pragma once
// The installation steps' view of the wizard: the installing page's status line and bar and
// its message boxes. A silent run has no wizard (install/silent_installer_ui_win.h).
//
// The steps report every file; the window shows the latest status and bar position at most
// every 50 ms, and runs pending messages at most every 10 ms, so a click is answered promptly
// without a window request per file. Whatever is held back is shown before a box, at the
// bar's end and by Flush, before the next page.

#include <windows.h>

#include <optional>
#include <string>

#include "base/interval_pace.h"
#include "install/installer_ui.h"

namespace setup::ui {

struct WizardRecord;

class WizardInstallerUi final : public InstallerUi {
 public:
  explicit WizardInstallerUi(WizardRecord& wizard);

  void SetStatus(const std::string& text) override;
  void SetProgressRange(int32_t maximum) override;
  int32_t ProgressMaximum() const override;
  void StepProgress() override;
  void ProgressToMaximum() override;
  void ProcessMessages() override;
  bool ConfirmWarning(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text, const std::string& caption) override;
  void ReportFailedItems(unsigned count, const std::string& detail) override;
  [[noreturn]] void EndProgram(ExitCode code) override;
  [[noreturn]] void AbortCorruptedSetup(std::string_view reason) override;

  // Shows what is held back.
  void Flush() { UpdateWindow(); }

 private:
  void UpdateWindowIfDue();
  void UpdateWindow();
  int Box(const std::string& text, const std::string& caption, UINT flags);

  WizardRecord& wizard_;
  IntervalPace windowPace_;
  IntervalPace messagePace_;
  std::optional<std::string> pendingStatus_;
  int32_t pendingSteps_ = 0;
  mutable std::optional<int32_t> maximum_;  // read from the bar once, then kept
};

}  // namespace setup::ui
