#include "ui/wizard_uninstaller_ui.h"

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

void WizardUninstallerUi::ShowRemovalDone() {
  WizardRecord& w = wizard_;
  w.NextButton->SetEnabled(true);
  w.CancelButton->SetEnabled(false);
  w.UninstallProgressBar->SetVisible(false);
  w.UninstallLogList->SetVisible(false);
  w.UninstallLabel->SetText(w.Env.Text(text::RemovalDoneMessage));
  w.BannerTitle->SetText(w.Env.Text(text::RemovalDoneTitle));
  w.BannerSubtitle->SetText(w.Env.Text(text::RemovalDoneSubtitle));
  w.NextButton->SetText(w.Env.Text(text::FinishCaption));
  w.UninstallLabel->SetVisible(true);
  w.NextButton->Focus();
  Application::ProcessMessages();
}

}  // namespace setup::ui
