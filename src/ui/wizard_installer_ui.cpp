/*
 * Shows the installation's questions, errors and failure reports as message boxes over the wizard
 * window. They go through Box, which flushes the paced progress display first, so the page behind
 * a waiting box is current. The constructor dereferences the status label and the bar, so both
 * must exist by then.
 */
#include "ui/wizard_installer_ui.h"

#include "base/run_message_box_win.h"
#include "package/corrupted_setup_win.h"
#include "ui/wizard_record.h"

namespace setup::ui {

WizardInstallerUi::WizardInstallerUi(WizardRecord& wizard)
    : wizard_(wizard), display_(*wizard.StatusLabel, *wizard.InstallProgressBar) {}

bool WizardInstallerUi::ConfirmWarning(const std::string& text, const std::string& caption) {
  return Box(text, caption, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

void WizardInstallerUi::ShowError(const std::string& text, const std::string& caption) {
  Box(text, caption, MB_OK | MB_ICONERROR);
}

void WizardInstallerUi::ReportFailedItems(unsigned count, const std::string& detail) {
  // Calling an empty std::function throws, hence the test.
  const std::string logFile = wizard_.Env.KeepRunLog ? wizard_.Env.KeepRunLog() : std::string();
  Box(FailedItemsText(count, detail, logFile), wizard_.Title(), MB_OK | MB_ICONWARNING);
}

int WizardInstallerUi::Box(const std::string& text, const std::string& caption, UINT flags) {
  display_.Flush();
  return ShowRunMessageBox(wizard_.Env.Run.Log, wizard_.Window->Handle(), text, caption, flags);
}

void WizardInstallerUi::AbortCorruptedSetup(std::string_view reason) {
  // Unqualified, the name would find this one-argument member instead.
  setup::AbortCorruptedSetup(wizard_.Env.Run.Log, false, wizard_.Env.Application, reason);
}

}  // namespace setup::ui
