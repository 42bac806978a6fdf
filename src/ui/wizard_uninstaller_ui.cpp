/*
 * Turns the removal's reports into changes on the wizard's uninstall page. The progress bar itself
 * holds the range and position, so no counter is kept here. ShowRemovalDone finally switches the
 * same page to its finished state. The control pointers are used without null checks, so the
 * window must be built first.
 */
#include "ui/wizard_uninstaller_ui.h"

#include "install/installer_ui.h"
#include "package/text_index.h"
#include "ui/toolkit/application.h"
#include "ui/wizard_record.h"

namespace setup::ui {

void WizardUninstallerUi::AppendLine(const std::string& text) {
  wizard_.UninstallLogList->AddItem(text);
  SendMessageA(wizard_.UninstallLogList->Handle(), WM_VSCROLL, SB_PAGEDOWN, 0);
}

void WizardUninstallerUi::SetProgressRange(int32_t maximum) { wizard_.UninstallProgressBar->SetRange(0, maximum); }

int32_t WizardUninstallerUi::ProgressMaximum() const { return wizard_.UninstallProgressBar->Maximum(); }

void WizardUninstallerUi::StepProgress() { wizard_.UninstallProgressBar->Move(1); }

void WizardUninstallerUi::ProgressToMaximum() {
  wizard_.UninstallProgressBar->SetPosition(wizard_.UninstallProgressBar->Maximum());
}

void WizardUninstallerUi::ProcessMessages() { Application::ProcessMessages(); }

bool WizardUninstallerUi::AfterUninstallBoxTicked() const { return wizard_.AfterUninstallBox->Checked(); }

void WizardUninstallerUi::ShowRemovalDone(unsigned failedItems) {
  WizardRecord& w = wizard_;
  // Next has to be enabled before the Focus call below, since a disabled window cannot take the
  // keyboard.
  w.NextButton->SetEnabled(true);
  w.CancelButton->SetEnabled(false);
  w.UninstallProgressBar->SetVisible(false);
  w.UninstallLogList->SetVisible(false);
  std::string message = w.Env.Text(text::RemovalDoneMessage);
  // Only failures lengthen the message and stretch the label to the bar's bottom edge: a label at
  // 10 and a 20-high bar at 60 give 60 + 20 - 10 = 70.
  if (failedItems > 0) {
    const std::string logFile = w.Env.KeepRunLog ? w.Env.KeepRunLog() : std::string();
    message += "\r\n\r\n" + ItemsNotDoneText(failedItems, "removed", logFile);
    // The list and the bar are gone: the label takes their room for the longer text.
    w.UninstallLabel->SetHeight(w.UninstallProgressBar->Top() + w.UninstallProgressBar->Height() -
                                w.UninstallLabel->Top());
  }
  w.UninstallLabel->SetText(message);
  w.BannerTitle->SetText(w.Env.Text(text::RemovalDoneTitle));
  w.BannerSubtitle->SetText(w.Env.Text(text::RemovalDoneSubtitle));
  w.NextButton->SetText(w.Env.Text(text::FinishCaption));
  w.UninstallLabel->SetVisible(true);
  w.NextButton->Focus();
  // Lets pending paint messages through before the caller goes on.
  Application::ProcessMessages();
}

}  // namespace setup::ui
