#include "ui/wizard_installer_ui.h"

#include "base/process_end_win.h"
#include "package/corrupted_setup_win.h"
#include "package/package_layout.h"
#include "ui/page_flow.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/message_box.h"
#include "ui/wizard_record.h"
#include "uninstall/uninstaller_writer_win.h"

namespace setup::ui {

void WizardInstallerUi::SetStatus(const std::string& text) { wizard_.StatusLabel->SetText(text); }

void WizardInstallerUi::SetProgressRange(int32_t maximum) { wizard_.InstallProgressBar->SetRange(0, maximum); }

int32_t WizardInstallerUi::ProgressMaximum() const { return wizard_.InstallProgressBar->Maximum(); }

void WizardInstallerUi::StepProgress() { wizard_.InstallProgressBar->Step(); }

void WizardInstallerUi::ProgressToMaximum() {
  wizard_.InstallProgressBar->SetPosition(wizard_.InstallProgressBar->Maximum());
}

void WizardInstallerUi::ProcessMessages() { Application::ProcessMessages(); }

ShortcutChoices WizardInstallerUi::ChosenShortcuts() const {
  return ShortcutChoices{wizard_.GroupEdit->Text(), wizard_.NoGroupBox->Checked(), wizard_.DesktopShortcutBox->Checked(),
                         wizard_.StartMenuShortcutBox->Checked(), wizard_.QuickLaunchShortcutBox->Checked()};
}

bool WizardInstallerUi::ConfirmWarning(const std::string& text, const std::string& caption) {
  return ShowMessageBox(wizard_.Window->Handle(), text, caption, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

void WizardInstallerUi::ShowError(const std::string& text, const std::string& caption) {
  ShowMessageBox(wizard_.Window->Handle(), text, caption, MB_OK | MB_ICONERROR);
}

bool WizardInstallerUi::WriteUninstaller(const std::vector<std::string>& installedItems) {
  return setup::WriteUninstaller(wizard_.Env.Install, wizard_.Env.TempFolder.FilePath(section::LauncherImage),
                                 installedItems, Application::ProcessMessages);
}

void WizardInstallerUi::ShowNextPage() {
  ++wizard_.CurrentPage;
  ShowPage(wizard_);
}

void WizardInstallerUi::RemoveTempWorkFolder() { setup::RemoveTempWorkFolder(wizard_.Env.TempFolder); }

void WizardInstallerUi::EndProgram(ExitCode code) { EndProcess(code); }

void WizardInstallerUi::AbortCorruptedSetup(std::string_view reason) {
  setup::AbortCorruptedSetup(wizard_.Env.TempFolder, wizard_.Env.Application, wizard_.Env.Run.Log, reason);
}

}  // namespace setup::ui
