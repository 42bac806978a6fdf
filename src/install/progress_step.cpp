#include <chrono>

#include "base/pause.h"
#include "install/installer_ui.h"

namespace setup {
namespace {

constexpr int32_t kShortInstallationSteps = 32;
constexpr auto kShortInstallationPause = std::chrono::milliseconds(4);

}  // namespace

void ProgressStep(InstallProgress& progress) {
  progress.StepProgress();
  progress.ProcessMessages();
  if (progress.ProgressMaximum() < kShortInstallationSteps) Pause(kShortInstallationPause);
}

std::string FailedItemsText(unsigned count, const std::string& detail, const std::string& logFile) {
  return (detail.empty() ? std::string() : detail + "\r\n\r\n") + ItemsNotDoneText(count, "installed", logFile);
}

std::string ItemsNotDoneText(unsigned count, const std::string& done, const std::string& logFile) {
  std::string text = std::to_string(count) + (count == 1 ? " item" : " items") + " could not be " + done + ".";
  text += logFile.empty() ? " The run log could not be written." : " The run log lists them:\n" + logFile;
  return text;
}

}  // namespace setup
