#include "ui/page_flow.h"

#include "base/run_end_win.h"
#include "base/run_message_box_win.h"
#include "install/installation_win.h"
#include "package/file_names.h"
#include "package/package_layout.h"
#include "package/setting_index.h"
#include "package/text_index.h"
#include "ui/caption_room.h"
#include "ui/finish_pages.h"
#include "ui/folder_page.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/color.h"
#include "ui/wizard_installer_ui.h"
#include "ui/wizard_layout.h"
#include "ui/wizard_record.h"
#include "ui/wizard_uninstaller_ui.h"
#include "uninstall/run_uninstall_win.h"

namespace setup::ui {

namespace {

constexpr UINT kStartMessageDelayMs = 255;

std::string Expanded(const WizardRecord& w, int settingIndex) {
  return ExpandPath(w.Env.Install, w.Env.Setting(settingIndex));
}

bool NextCaptionIsFinish(const WizardRecord& w) { return w.NextButton->Text() == w.Env.Text(text::FinishCaption); }

// The group and shortcut pages' choices go into the run's model; the folder edit keeps the
// folder there as it changes.
void StartInstallation(WizardRecord& w) {
  w.Env.Install.Shortcuts =
      ShortcutChoices{w.GroupEdit->Text(), w.NoGroupBox->Checked(), w.DesktopShortcutBox->Checked(),
                      w.StartMenuShortcutBox->Checked(), w.QuickLaunchShortcutBox->Checked()};
  WizardInstallerUi ui(w);
  RunInstallation(w.Env.Install, ui);
  ui.Flush();
}

// A confirmed cancel during the installation or the removal leaves it at its next message
// pump; the step under way then does what it must on the way out (the extraction removes the
// file it writes, a removal puts its log back) before the end removes the temporary folder.
void OnCloseRequest(WizardRecord& w) {
  const RunState& run = w.Env.Run;
  if (run.NoCancel) return;
  // The finish page, where the installation has already cleaned up after itself.
  if (NextCaptionIsFinish(w)) EndRun(FinishedExitCode(run));
  if (ShowRunMessageBox(run.Log, w.Window->Handle(), w.Env.Text(text::CancelQuestion), w.Title(),
                        MB_YESNO | MB_ICONWARNING) == IDYES)
    EndRun(ExitCode::Cancelled);
}

void StartRemoval(WizardRecord& w) {
  WizardUninstallerUi ui(w);
  RunUninstall(w.Env.Install, ui);
}

void OnUninstallNext(WizardRecord& w) {
  // The done state's caption; when the package gives Next that caption from the start, the
  // program ends before anything was removed.
  if (NextCaptionIsFinish(w)) EndRun(w.Env.Run.RemovalStarted ? FinishedExitCode(w.Env.Run) : ExitCode::Cancelled);
  for (Control* control : std::initializer_list<Control*>{w.AfterUninstallBox, w.UninstallFolderLabel,
                                                          w.UninstallFolderEdit, w.UninstallLabel})
    control->SetVisible(false);
  for (Control* control : std::initializer_list<Control*>{w.UninstallLogList, w.UninstallProgressBar, w.BackButton})
    control->SetVisible(true);
  w.NextButton->SetEnabled(false);
  StartRemoval(w);
}

// Next belongs to the page shown: a page left with Next off (an emptied folder or group name)
// must not leave it off on the page Back leads to.
void EnterNextState(WizardRecord& w, PageKind kind) {
  switch (kind) {
    case PageKind::Folder:
      return ApplyFolderPageTest(w);
    case PageKind::Group:
      return ApplyGroupPageTest(w);
    case PageKind::Installing:
      return;
    default:
      w.NextButton->SetEnabled(true);
  }
}

void OnNext(WizardRecord& w) {
  if (!w.Env.Run.InstallMode) return OnUninstallNext(w);
  if (w.CurrentKind() == PageKind::Folder) {
    if (!w.FolderEdit->Text().empty()) {
      ++w.CurrentPage;
      CheckFreeSpace(w);
    }
  } else {
    ++w.CurrentPage;
  }
  ShowPage(w);
}

void OnBack(WizardRecord& w) {
  if (!w.BackButton->Visible() || w.CurrentPage == 0) return;
  --w.CurrentPage;
  ShowPage(w);
}

// The background screen stands behind the wizard; it goes away with a minimised wizard and
// comes back with it.
void ShowStartupBackground(WizardRecord& w) {
  Form* startup = w.Env.StartupWindow;
  if (!startup || startup->Visible()) return;
  if (w.Env.Run.InstallMode && w.Env.IsSet(setting::ShowBackgroundWindow)) {
    startup->ShowMaximized();
    BringWizardToFront(w);
  }
}

// The texts and documents of one page of the sequence.
void FillPage(WizardRecord& w, PageKind kind) {
  const WizardEnvironment& env = w.Env;
  switch (kind) {
    case PageKind::Welcome:
      w.WelcomeTitle->SetText(env.Text(text::WelcomeTitle));
      w.WelcomeText->SetText(env.Text(text::WelcomeBody));
      break;
    case PageKind::License:
      w.LicenseLabel->SetText(env.Text(text::LicenseIntro));
      w.LicenseViewer->LoadRtfFile(env.TempFolder.Path + NumberedTempFileName(section::LicenseDocument));
      break;
    case PageKind::Info:
      w.InfoLabel->SetText(env.Text(text::InfoIntro));
      w.InfoViewer->LoadRtfFile(env.TempFolder.Path + NumberedTempFileName(section::InfoDocument));
      break;
    case PageKind::Folder:
      w.FolderFrame->SetText(env.Text(text::FolderFrameCaption));
      w.FolderLabel->SetText(env.Text(text::FolderIntro));
      break;
    case PageKind::Group:
      w.NoGroupBox->SetText(env.Text(text::NoGroupCaption));
      w.GroupLabel->SetText(env.Text(text::GroupIntro));
      FillGroupList(w);
      break;
    case PageKind::Shortcut: {
      w.ShortcutLabel->SetText(env.Text(text::ShortcutIntro));
      w.DesktopShortcutBox->SetText(env.Text(text::DesktopShortcutCaption));
      w.StartMenuShortcutBox->SetText(env.Text(text::StartMenuShortcutCaption));
      w.QuickLaunchShortcutBox->SetText(env.Text(text::QuickLaunchShortcutCaption));
      const auto tops = ShortcutBoxTops(w.DesktopShortcutBox->Visible(), w.StartMenuShortcutBox->Visible(),
                                        w.QuickLaunchShortcutBox->Visible());
      w.StartMenuShortcutBox->SetTop(tops[1]);
      w.QuickLaunchShortcutBox->SetTop(tops[2]);
      break;
    }
    case PageKind::Ready:
      w.ReadyLabel->SetText(env.Text(text::ReadyIntro));
      break;
    default:
      break;
  }
}

void FillPageTexts(WizardRecord& w) {
  const WizardEnvironment& env = w.Env;
  w.PageSequence = BuildPageSequence(env.Settings());
  if (env.IsSet(setting::CreateProgramGroup)) w.GroupEdit->SetText(env.Setting(setting::DefaultGroupName));
  // Offered boxes are known before the shortcut page closes up the visible ones.
  if (env.IsSet(setting::OfferShortcutOptions)) {
    w.DesktopShortcutBox->SetVisible(env.IsSet(setting::OfferDesktopShortcut));
    w.StartMenuShortcutBox->SetVisible(env.IsSet(setting::OfferStartMenuShortcut));
    w.QuickLaunchShortcutBox->SetVisible(env.IsSet(setting::OfferQuickLaunchShortcut) &&
                                         !FolderValue(env.Install, 7).empty());
  }
  for (PageKind kind : w.PageSequence) FillPage(w, kind);
}

// Everything the pages show is in place before the first one is: that page may be the
// installing page, whose installation runs inside ShowPage, and a Next pressed the moment the
// window appears is handled in the first message processing, before InitWizard has returned.
void SetUpInstallMode(WizardRecord& w) {
  const WizardEnvironment& env = w.Env;
  FillPageTexts(w);
  w.FolderEdit->SetText(Expanded(w, setting::DefaultInstallDir));
  if (!env.IsSet(setting::ShowSideImage)) {
    w.SideImage->SetVisible(false);
    w.WelcomeTitle->SetBounds({20, w.WelcomeTitle->Top(), 400, w.WelcomeTitle->Height()});
    w.WelcomeText->SetBounds({20, w.WelcomeText->Top(), 400, w.WelcomeText->Height()});
  }
  if (!env.IsSet(setting::ShowBannerImage)) {
    w.BannerImage->SetVisible(false);
    w.BannerTitle->SetBounds({20, w.BannerTitle->Top(), 440, w.BannerTitle->Height()});
    w.BannerSubtitle->SetBounds({28, w.BannerSubtitle->Top(), 440, w.BannerSubtitle->Height()});
  }
  if (env.IsSet(setting::LockInstallDir)) {
    w.FolderEdit->SetEnabled(false);
    w.BrowseButton->SetEnabled(false);
  }
  if (env.IsSet(setting::LockProgramGroup)) {
    w.GroupLabel->SetEnabled(false);
    w.GroupEdit->SetEnabled(false);
    w.GroupList->SetEnabled(false);
  }
  w.BrowseButton->SetText(env.Text(text::BrowseCaption));
  w.RunProgramBox->SetText(env.Text(text::RunProgramCaption));
  w.RunProgramBox->SetChecked(env.IsSet(setting::RunProgramChecked));
  w.OpenDocumentBox->SetText(env.Text(text::OpenDocumentCaption));
  w.OpenDocumentBox->SetChecked(env.IsSet(setting::OpenDocumentChecked));
}

void ShowFirstPage(WizardRecord& w) {
  const WizardEnvironment& env = w.Env;
  ShowPage(w);
  BringWizardToFront(w);
  Application::ProcessMessages();
  if (env.Setting(setting::StartMessage) == "0") return;
  w.StartMessageTimer.Start(kStartMessageDelayMs, [&w] {
    ShowRunMessageBox(w.Env.Run.Log, w.Window->Handle(), w.Env.Setting(setting::StartMessage), w.Title(),
                      MB_OK | MB_ICONINFORMATION);
  });
}

void SetUpUninstallMode(WizardRecord& w) {
  const WizardEnvironment& env = w.Env;
  w.AfterUninstallBox->SetVisible(env.IsSet(setting::OfferAfterUninstallPage));
  w.AfterUninstallBox->SetText(env.Text(text::AfterUninstallCaption));
  w.UninstallFolderEdit->SetText(env.Run.UninstallState[1]);
  w.UninstallLabel->SetText(env.Text(text::UninstallIntro));
  w.UninstallFolderLabel->SetText(env.Text(text::UninstallFolderLabel));
  Edit& folderBox = *w.UninstallFolderEdit;
  const HorizontalSpan box = FolderBoxBesideLabel(w.UninstallFolderLabel->Left() + w.UninstallFolderLabel->Width(),
                                                  folderBox.Left(), folderBox.Width());
  folderBox.SetBounds({box.Left, folderBox.Top(), box.Width, folderBox.Height()});
  w.BannerTitle->SetText(env.Text(text::UninstallBannerTitle));
  w.BannerSubtitle->SetText(env.Text(text::UninstallBannerSubtitle));
  for (Control* control : std::initializer_list<Control*>{w.BrandLabel, w.UninstallPanel, w.ButtonBevel, w.BannerPanel})
    control->SetVisible(true);
  w.NextButton->SetText(env.Text(text::UninstallCaption));
  w.BackButton->SetEnabled(false);
  w.BackButton->SetVisible(true);
}

void ShowUninstallPage(WizardRecord& w) {
  w.Window->SetVisible(true);
  BringWizardToFront(w);
}

}  // namespace

void AttachPageFlowHandlers(WizardRecord& w) {
  Form& window = *w.Window;
  window.OnCloseRequest = [&w] { OnCloseRequest(w); };
  window.OnShown = [&w] { ShowTaskbarButton(w.Env.Application); };
  window.OnMinimize = [&w] {
    if (w.Env.StartupWindow) w.Env.StartupWindow->SetVisible(false);
  };
  window.OnRestore = [&w] { ShowStartupBackground(w); };
  window.OnActivateApp = [&w](bool active) {
    if (active) ShowStartupBackground(w);
  };
  w.NextButton->OnClick = [&w] { OnNext(w); };
  w.BackButton->OnClick = [&w] { OnBack(w); };
  w.CancelButton->OnClick = [&w] { w.Window->PostCloseRequest(); };
  AttachFolderPageHandlers(w);
}

void InitWizard(WizardRecord& w) {
  const WizardEnvironment& env = w.Env;
  w.Window->SetText(w.Title());
  if (env.Run.InstallMode) {
    SetUpInstallMode(w);
  } else {
    SetUpUninstallMode(w);
  }
  w.BackButton->SetText(env.Text(text::BackCaption));
  w.CancelButton->SetText(env.Text(text::CancelCaption));
  w.BrandLabel->SetText(Expanded(w, setting::BrandText));
  GiveCaptionsRoom(w);
  PlaceButtonBevel(w);
  w.BannerPanel->SetColor(static_cast<uint32_t>(env.Settings().OptionInt(setting::BannerColor)));
  // Before the first page: the finish page, which an installing first page leads to, turns
  // Cancel off again.
  w.CancelButton->SetEnabled(!env.Run.NoCancel);
  if (env.Run.InstallMode) {
    ShowFirstPage(w);
  } else {
    ShowUninstallPage(w);
  }
  w.NextButton->Focus();
  Application::ProcessMessages();
}

void ShowPage(WizardRecord& w) {
  const PageKind kind = w.CurrentKind();
  if (kind != PageKind::Exit) w.Env.Run.Log.Line(std::string("page shown: ") + PageName(kind));
  const bool bannerRow = ShowsBannerRow(kind);
  for (Control* control : std::initializer_list<Control*>{w.BannerPanel, w.BackButton, w.ButtonBevel, w.BrandLabel})
    control->SetVisible(bannerRow);
  // The installing page's buttons are off before it shows, so it is never seen with them on.
  const bool installing = kind == PageKind::Installing;
  w.BackButton->SetEnabled(w.CurrentPage > 0 && !installing);
  if (installing) {
    w.InstallLabel->SetText(w.Env.Text(text::InstallingIntro));
    w.NextButton->SetEnabled(false);
  }
  if (bannerRow) PlaceButtonBevel(w);

  if (kind != PageKind::Exit) {
    Panel* shown = w.PanelOf(kind);
    for (Panel* panel : w.PagePanels())
      if (panel != shown) panel->SetVisible(false);
    shown->SetVisible(true);
    const PageTexts texts = TextsOf(kind);
    if (texts.BannerTitle) w.BannerTitle->SetText(w.Env.Text(texts.BannerTitle));
    if (texts.BannerSubtitle) w.BannerSubtitle->SetText(w.Env.Text(texts.BannerSubtitle));
    w.NextButton->SetText(w.Env.Text(texts.NextCaption));
    EnterNextState(w, kind);
    w.Window->SetVisible(true);
  }
  switch (kind) {
    case PageKind::Installing:
      // The installation only reports; the page after it is the wizard's to show.
      StartInstallation(w);
      ++w.CurrentPage;
      ShowPage(w);
      Application::ProcessMessages();
      return;
    case PageKind::Ready:
      ShowReadyPage(w);
      break;
    case PageKind::Finish:
      ShowFinishPage(w);
      break;
    case PageKind::Exit:
      FinishSetup(w);
    default:
      break;
  }
  if (NextCaptionText(w.PageSequence, w.CurrentPage) == text::StartInstallCaption)
    w.NextButton->SetText(w.Env.Text(text::StartInstallCaption));
  Application::ProcessMessages();
}

void PlaceButtonBevel(WizardRecord& w) {
  const RECT outer = w.Window->OuterRect();
  const int brandLimit = BrandWidthLimit(w.BrandLabel->Left(), outer.right - outer.left);
  if (w.BrandLabel->Width() > brandLimit) w.BrandLabel->SetWidth(brandLimit);
  const HorizontalSpan span = BevelSpan(w.BrandLabel->Left(), w.BrandLabel->Width(), outer.right - outer.left);
  w.ButtonBevel->SetBounds({span.Left, w.ButtonBevel->Top(), span.Width, w.ButtonBevel->Height()});
}

void BringWizardToFront(WizardRecord& w) { SetForegroundWindow(w.Window->Handle()); }

}  // namespace setup::ui
