#pragma once
// The installation steps' view of the wizard: the installing page's status line and bar
// (paced, ui/progress_display.h) and its message boxes. A silent run has no wizard
// (runtime/silent_ui_win.h).

#include <string>

#include "install/installer_ui.h"
#include "ui/progress_display.h"

namespace setup::ui {

struct WizardRecord;

class WizardInstallerUi final : public InstallerUiOverProgress {
 public:
  explicit WizardInstallerUi(WizardRecord& wizard);

  bool ConfirmWarning(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text, const std::string& caption) override;
  void ReportFailedItems(unsigned count, const std::string& detail) override;
  [[noreturn]] void AbortCorruptedSetup(std::string_view reason) override;

  // Shows what is held back, before the next page.
  void Flush() { display_.Flush(); }

 protected:
  InstallProgress& Progress() const override { return display_; }

 private:
  // Shown after what is held back.
  int Box(const std::string& text, const std::string& caption, UINT flags);

  WizardRecord& wizard_;
  mutable ProgressDisplay display_;
};

}  // namespace setup::ui
