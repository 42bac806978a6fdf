#include "ui/wizard_installer_ui.h"

#include "base/run_end_win.h"
#include "base/run_message_box_win.h"
#include "package/corrupted_setup_win.h"
#include "ui/toolkit/application.h"
#include "ui/wizard_record.h"

namespace setup::ui {

namespace {

constexpr auto kWindowUpdateInterval = std::chrono::milliseconds(50);
constexpr auto kMessageInterval = std::chrono::milliseconds(10);

}  // namespace

WizardInstallerUi::WizardInstallerUi(WizardRecord& wizard)
    : wizard_(wizard), windowPace_(kWindowUpdateInterval), messagePace_(kMessageInterval) {}

void WizardInstallerUi::SetStatus(const std::string& text) {
  pendingStatus_ = text;
  UpdateWindowIfDue();
}

void WizardInstallerUi::SetProgressRange(int32_t maximum) {
  UpdateWindow();  // held-back steps count against the range they were made in
  wizard_.InstallProgressBar->SetRange(0, maximum);
  maximum_ = maximum;
}

int32_t WizardInstallerUi::ProgressMaximum() const {
  if (!maximum_) maximum_ = wizard_.InstallProgressBar->Maximum();
  return *maximum_;
}

void WizardInstallerUi::StepProgress() {
  ++pendingSteps_;
  UpdateWindowIfDue();
}

void WizardInstallerUi::ProgressToMaximum() {
  UpdateWindow();
  wizard_.InstallProgressBar->SetPosition(ProgressMaximum());
}

void WizardInstallerUi::ProcessMessages() {
  UpdateWindowIfDue();
  if (messagePace_.Due()) Application::ProcessMessages();
}

void WizardInstallerUi::UpdateWindowIfDue() {
  if ((pendingStatus_ || pendingSteps_ > 0) && windowPace_.Due()) UpdateWindow();
}

// The bar clamps at its maximum, so the held-back steps as one move end where single steps
// would have.
void WizardInstallerUi::UpdateWindow() {
  if (pendingStatus_) wizard_.StatusLabel->SetText(*pendingStatus_);
  if (pendingSteps_ > 0) wizard_.InstallProgressBar->Move(pendingSteps_);
  pendingStatus_.reset();
  pendingSteps_ = 0;
}

bool WizardInstallerUi::ConfirmWarning(const std::string& text, const std::string& caption) {
  UpdateWindow();
  return Box(text, caption, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

void WizardInstallerUi::ShowError(const std::string& text, const std::string& caption) {
  UpdateWindow();
  Box(text, caption, MB_OK | MB_ICONERROR);
}

void WizardInstallerUi::ReportFailedItems(unsigned count, const std::string& detail) {
  UpdateWindow();
  const std::string logFile = wizard_.Env.KeepRunLog ? wizard_.Env.KeepRunLog() : std::string();
  Box(FailedItemsText(count, detail, logFile), wizard_.Title(), MB_OK | MB_ICONWARNING);
}

int WizardInstallerUi::Box(const std::string& text, const std::string& caption, UINT flags) {
  return ShowRunMessageBox(wizard_.Env.Run.Log, wizard_.Window->Handle(), text, caption, flags);
}

void WizardInstallerUi::EndProgram(ExitCode code) { EndProcess(code); }

void WizardInstallerUi::AbortCorruptedSetup(std::string_view reason) {
  setup::AbortCorruptedSetup(wizard_.Env.Run.Log, false, wizard_.Env.Application, reason);
}

}  // namespace setup::ui
