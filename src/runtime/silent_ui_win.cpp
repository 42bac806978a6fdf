#include "runtime/silent_ui_win.h"

#include "base/run_end_win.h"
#include "base/run_message_box_win.h"
#include "package/corrupted_setup_win.h"
#include "ui/toolkit/application.h"

namespace setup {
namespace {

constexpr auto kMessageInterval = std::chrono::milliseconds(10);

}  // namespace

SilentInstallerUi::SilentInstallerUi(SetupContext& context, InstallProgress* progress)
    : context_(context), progress_(progress), messagePace_(kMessageInterval) {}

void SilentInstallerUi::SetStatus(const std::string& text) {
  if (progress_) progress_->SetStatus(text);
}

void SilentInstallerUi::SetProgressRange(int32_t maximum) {
  maximum_ = maximum;
  if (progress_) progress_->SetProgressRange(maximum);
}

void SilentInstallerUi::StepProgress() {
  if (progress_) progress_->StepProgress();
}

void SilentInstallerUi::ProgressToMaximum() {
  if (progress_) progress_->ProgressToMaximum();
}

void SilentInstallerUi::ProcessMessages() {
  if (messagePace_.Due()) ui::Application::ProcessMessages();
}

bool SilentInstallerUi::ConfirmWarning(const std::string& text, const std::string& caption) {
  LogUnshownMessage(context_.Run.Log, text, caption);
  return false;
}

void SilentInstallerUi::ShowError(const std::string& text, const std::string& caption) {
  LogUnshownMessage(context_.Run.Log, text, caption);
}

void SilentInstallerUi::ReportFailedItems(unsigned count, const std::string& detail) {
  LogUnshownMessage(context_.Run.Log, FailedItemsText(count, detail, context_.LogFile.Keep()),
                    context_.Application.Caption());
}

void SilentInstallerUi::EndProgram(ExitCode code) { EndProcess(code); }

void SilentInstallerUi::AbortCorruptedSetup(std::string_view reason) {
  setup::AbortCorruptedSetup(context_.Run.Log, true, context_.Application.Handle(), reason);
}

void SilentUninstallerUi::ProcessMessages() { ui::Application::ProcessMessages(); }

}  // namespace setup
