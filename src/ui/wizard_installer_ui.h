#pragma once
// The installation steps' view of the wizard: the installing page's status line and bar,
// its message boxes, and the way on to the next page.

#include "install/installer_ui.h"

namespace setup::ui {

struct WizardRecord;

class WizardInstallerUi final : public InstallerUi {
 public:
  explicit WizardInstallerUi(WizardRecord& wizard) : wizard_(wizard) {}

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
  void ShowNextPage() override;
  void RemoveTempWorkFolder() override;
  [[noreturn]] void EndProgram(ExitCode code) override;
  [[noreturn]] void AbortCorruptedSetup(std::string_view reason) override;

 private:
  WizardRecord& wizard_;
};

}  // namespace setup::ui
