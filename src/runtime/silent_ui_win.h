#pragma once
// The installation's and the removal's view of a silent run: no window to update, no one to
// ask. What a box would have said goes into the run log, and each question takes the answer
// that keeps the run from waiting; pending messages of the process's own windows still run.

#include <string>

#include "base/interval_pace.h"
#include "install/installer_ui.h"
#include "runtime/setup_context_win.h"
#include "uninstall/uninstaller_ui.h"

namespace setup {

// No window: the range is kept, so short installations pace their steps as they do in the
// wizard, and pending messages of the process's own windows run at most every 10 ms.
class UnseenProgress final : public InstallProgress {
 public:
  UnseenProgress();

  void SetStatus(const std::string&) override {}
  void SetProgressRange(int32_t maximum) override { maximum_ = maximum; }
  int32_t ProgressMaximum() const override { return maximum_; }
  void StepProgress() override {}
  void ProgressToMaximum() override {}
  void ProcessMessages() override;

 private:
  int32_t maximum_ = 100;  // a fresh bar's
  IntervalPace messagePace_;
};

class SilentInstallerUi final : public InstallerUiOverProgress {
 public:
  // `progress`, when given, shows the status and the bar (a silent run with progress); it
  // asks nothing, so every question is answered here all the same.
  explicit SilentInstallerUi(SetupContext& context, InstallProgress* progress = nullptr);

  bool ConfirmWarning(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text, const std::string& caption) override;
  void ReportFailedItems(unsigned count, const std::string& detail) override;
  [[noreturn]] void AbortCorruptedSetup(std::string_view reason) override;

 protected:
  InstallProgress& Progress() const override { return progress_ ? *progress_ : unseen_; }

 private:
  SetupContext& context_;
  InstallProgress* progress_;
  mutable UnseenProgress unseen_;
};

class SilentUninstallerUi final : public UninstallerUi {
 public:
  SilentUninstallerUi();
  void AppendLine(const std::string&) override {}
  void SetProgressRange(int32_t maximum) override { maximum_ = maximum; }
  int32_t ProgressMaximum() const override { return maximum_; }
  void StepProgress() override {}
  void ProgressToMaximum() override {}
  void ProcessMessages() override;
  // The page's box starts ticked.
  bool AfterUninstallBoxTicked() const override { return true; }
  void ShowRemovalDone(unsigned) override {}

 private:
  int32_t maximum_ = 100;
  // With no window to keep alive, the queue is looked at as often as in a silent setup, not
  // twice for every path removed.
  IntervalPace messagePace_;
};

}  // namespace setup
