#pragma once
// The removal's view of the wizard: the uninstall page's list of actions and its bar, the
// after-uninstall box and the page's done state.

#include "uninstall/uninstaller_ui.h"

namespace setup::ui {

struct WizardRecord;

class WizardUninstallerUi final : public UninstallerUi {
 public:
  explicit WizardUninstallerUi(WizardRecord& wizard) : wizard_(wizard) {}

  void AppendLine(const std::string& text) override;
  void SetProgressRange(int32_t maximum) override;
  int32_t ProgressMaximum() const override;
  void StepProgress() override;
  void ProgressToMaximum() override;
  void ProcessMessages() override;
  bool AfterUninstallBoxTicked() const override;
  void ShowRemovalDone(unsigned failedItems) override;

 private:
  WizardRecord& wizard_;
};

}  // namespace setup::ui
