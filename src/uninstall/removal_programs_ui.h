#pragma once
// The uninstaller's programs run through the installation's RunPrograms, which reports to an
// InstallerUi. Here only the message pump reaches the uninstall page: the programs do not
// move the removal's bar and show no status line.

#include <cstdint>
#include <limits>

#include "install/installer_ui.h"
#include "uninstall/uninstaller_ui.h"

namespace setup {

class RemovalProgramsUi final : public InstallerUi {
 public:
  explicit RemovalProgramsUi(UninstallerUi& ui) : ui_(ui) {}

  void SetStatus(const std::string&) override {}
  void SetProgressRange(int32_t) override {}
  // Large, so no step pauses as a short installation's do.
  int32_t ProgressMaximum() const override { return std::numeric_limits<int32_t>::max(); }
  void StepProgress() override {}
  void ProgressToMaximum() override {}
  void ProcessMessages() override { ui_.ProcessMessages(); }
  ShortcutChoices ChosenShortcuts() const override { return {}; }
  bool ConfirmWarning(const std::string&, const std::string&) override { return false; }
  void ShowError(const std::string&, const std::string&) override {}
  bool WriteUninstaller(const std::vector<std::string>&) override { return false; }
  void ReportFailedItems(unsigned, const std::string&) override {}
  void ShowNextPage() override {}
  void RemoveTempWorkFolder() override { ui_.RemoveTempWorkFolder(); }
  [[noreturn]] void EndProgram(ExitCode code) override { ui_.EndProgram(code); }
  [[noreturn]] void AbortCorruptedSetup(std::string_view) override { ui_.EndProgram(ExitCode::PackageDamaged); }

 private:
  UninstallerUi& ui_;
};

}  // namespace setup
