#pragma once
// The uninstaller's programs run through the installation's RunPrograms, which reports its
// progress. Here only the message pump reaches the uninstall page: the programs do not move
// the removal's bar and show no status line.

#include <cstdint>
#include <limits>

#include "install/installer_ui.h"
#include "uninstall/uninstaller_ui.h"

namespace setup {

class RemovalProgramsUi final : public InstallProgress {
 public:
  explicit RemovalProgramsUi(UninstallerUi& ui) : ui_(ui) {}

  void SetStatus(const std::string&) override {}
  void SetProgressRange(int32_t) override {}
  // Large, so no step pauses as a short installation's do.
  int32_t ProgressMaximum() const override { return std::numeric_limits<int32_t>::max(); }
  void StepProgress() override {}
  void ProgressToMaximum() override {}
  void ProcessMessages() override { ui_.ProcessMessages(); }

 private:
  UninstallerUi& ui_;
};

}  // namespace setup
