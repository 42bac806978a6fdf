/*
 * Advances the bar, lets it repaint, and adds a 4 ms pause when its maximum is under 32, about 124
 * ms over 31 steps.
 */
#include <chrono>
#include <thread>

#include "install/installer_ui.h"

namespace setup {
namespace {

constexpr int32_t kShortInstallationSteps = 32;
constexpr auto kShortInstallationPause = std::chrono::milliseconds(4);

}  // namespace

void ProgressStep(InstallerUi& ui) {
  ui.StepProgress();
  ui.ProcessMessages();
  if (ui.ProgressMaximum() < kShortInstallationSteps) std::this_thread::sleep_for(kShortInstallationPause);
}

}  // namespace setup
