#include "runtime/silent_ui_win.h"

#include "base/run_message_box_win.h"
#include "package/corrupted_setup_win.h"
#include "ui/toolkit/application.h"

namespace setup {
namespace {

constexpr auto kMessageInterval = std::chrono::milliseconds(10);

}  // namespace

UnseenProgress::UnseenProgress() : messagePace_(kMessageInterval) {}

void UnseenProgress::ProcessMessages() {
  if (messagePace_.Due()) ui::Application::ProcessMessages();
}

SilentInstallerUi::SilentInstallerUi(SetupContext& context, InstallProgress* progress)
    : context_(context), progress_(progress) {}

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

void SilentInstallerUi::AbortCorruptedSetup(std::string_view reason) {
  setup::AbortCorruptedSetup(context_.Run.Log, true, nullptr, reason);
}

SilentUninstallerUi::SilentUninstallerUi() : messagePace_(kMessageInterval) {}

void SilentUninstallerUi::ProcessMessages() {
  if (messagePace_.Due()) ui::Application::ProcessMessages();
}

}  // namespace setup
