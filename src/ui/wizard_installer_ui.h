#pragma once
// The installation steps' view of the wizard: the installing page's status line and bar,
// its message boxes, and the way on to the next page.
//
// The steps report every file; the window shows the latest status and bar position at most
// every 50 ms (never in a silent run, where it is hidden), and runs pending messages at most
// every 10 ms, so a click is answered promptly without a window request per file. Whatever is
// held back is shown before a box, at the bar's end and before the next page.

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
  ShortcutChoices ChosenShortcuts() const override;
  bool ConfirmWarning(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text, const std::string& caption) override;
  bool WriteUninstaller(const std::vector<std::string>& installedItems) override;
  void ReportFailedItems(unsigned count, const std::string& detail) override;
  void ShowNextPage() override;
  void RemoveTempWorkFolder() override;
  [[noreturn]] void EndProgram(ExitCode code) override;
  [[noreturn]] void AbortCorruptedSetup(std::string_view reason) override;

 private:
  void UpdateWindowIfDue();
  void UpdateWindow();
  // A silent run cannot be asked: it takes `silentAnswer`.
  int Box(const std::string& text, const std::string& caption, UINT flags, int silentAnswer);

  WizardRecord& wizard_;
  bool silent_;
  IntervalPace windowPace_;
  IntervalPace messagePace_;
  std::optional<std::string> pendingStatus_;
  int32_t pendingSteps_ = 0;
  mutable std::optional<int32_t> maximum_;  // read from the bar once, then kept
};

}  // namespace setup::ui
