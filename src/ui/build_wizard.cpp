#include <windows.h>

#include "base/run_refusal_win.h"
#include "ui/control_ids.h"
#include "ui/page_flow.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/color.h"
#include "ui/wizard_paint.h"
#include "ui/wizard_record.h"

namespace setup::ui {

namespace {

// Left, top, width and height. The area begins right under the banner, which is 60 high, and ends
// at 305, just above the brand label at 307.
constexpr Bounds kPageArea{0, 60, 495, 245};
constexpr uint32_t kWorkspaceColor = SystemColor(COLOR_APPWORKSPACE);
constexpr uint32_t kButtonFaceColor = SystemColor(COLOR_BTNFACE);

// A package without this section gives an empty result, so a missing image does not stop the
// wizard from being built.
std::optional<Bitmap> ImageOf(const SetupPackage& package, uint8_t sectionType) {
  const auto& bytes = package.Images.ForType(sectionType);
  if (!bytes) return std::nullopt;
  return Bitmap::FromFileBytes(*bytes);
}

// Made once for every control that uses them; the window's own is the program's.
struct WizardFonts {
  FontPtr Bold = MakeFont("Tahoma", -11, true);
  FontPtr WelcomeTitle = MakeFont("Verdana", 19, true);
  FontPtr UninstallText = MakeFont("tahoma", -11);  // the face spelt as the layout tables have it
};

void BuildWindowLevel(WizardRecord& w, const FontPtr& boldFont) {
  Form& window = *w.Window;
  w.BrandLabel = &window.AddHidden<Label>(id::BrandLabel, Bounds{12, 307, kAuto, kAuto}, Label::Wrap::EndEllipsis);
  w.BrandLabel->SetEnabled(false);
  w.BrandLabel->SetTransparent(true);
  w.BackButton = &window.Add<PushButton>(id::BackButton, Bounds{249, 327, 75, 23});
  w.BackButton->SetEnabled(false);
  w.NextButton = &window.Add<PushButton>(id::NextButton, Bounds{324, 327, 75, 23}, true);
  w.CancelButton = &window.Add<PushButton>(id::CancelButton, Bounds{410, 327, 75, 23});
  window.SetDefaultButton(w.NextButton);
  window.SetCancelButton(w.CancelButton);

  w.UninstallPanel = &window.AddHidden<Panel>(id::UninstallPanel, kPageArea);
  w.BannerPanel = &window.AddHidden<Panel>(id::BannerPanel, Bounds{0, 0, 497, 60});
  w.BannerPanel->SetColor(kWhite);
  w.ButtonBevel = &window.AddHidden<Panel>(id::ButtonBevel, Bounds{12, 314, 473, 2}, Panel::Edge::Sunken);
  w.WelcomePanel = &window.AddHidden<Panel>(id::WelcomePanel, Bounds{0, 0, 497, 316});
  w.WelcomePanel->SetColor(kWhite);
  const int pageIds[] = {id::LicensePanel,  id::InfoPanel,  id::FolderPanel, id::GroupPanel,
                         id::ShortcutPanel, id::ReadyPanel, id::InstallPanel};
  Panel** pages[] = {&w.LicensePanel,  &w.InfoPanel,  &w.FolderPanel, &w.GroupPanel,
                     &w.ShortcutPanel, &w.ReadyPanel, &w.InstallPanel};
  for (size_t i = 0; i < std::size(pages); ++i) *pages[i] = &window.AddHidden<Panel>(pageIds[i], kPageArea);

  // Banner.
  Panel& banner = *w.BannerPanel;
  w.BannerTitle = &banner.Add<Label>(id::BannerTitle, Bounds{171, 8, 302, 14});
  w.BannerTitle->SetFont(boldFont);
  w.BannerTitle->SetTransparent(true);
  w.BannerSubtitle = &banner.Add<Label>(id::BannerSubtitle, Bounds{178, 26, 297, 26});
  w.BannerSubtitle->SetTransparent(true);
  w.BannerImage = &banner.Add<PaintBox>(id::BannerImage, Bounds{0, 0, 170, 58});
  // Both lines span the banner's full width along its bottom edge: workspace over white.
  banner.Add<Panel>(id::BannerBottomLine, Bounds{0, 59, 497, 1}).SetColor(kWhite);
  banner.Add<Panel>(id::BannerUpperLine, Bounds{0, 58, 497, 1}).SetColor(kWorkspaceColor);
}

void BuildUninstallPage(WizardRecord& w, const FontPtr& textFont) {
  Panel& page = *w.UninstallPanel;
  w.UninstallLabel = &page.Add<Label>(id::UninstallLabel, Bounds{22, 22, 451, 57});
  w.UninstallLabel->SetFont(textFont);
  w.UninstallFolderLabel = &page.Add<Label>(id::UninstallFolderLabel, Bounds{22, 96, kAuto, kAuto}, Label::Wrap::None);
  w.UninstallLogList = &page.AddHidden<ListView>(id::UninstallLogList, Bounds{22, 30, 452, 174});
  w.UninstallLogList->AddColumn(430);
  w.UninstallProgressBar = &page.AddHidden<ProgressBar>(id::UninstallProgressBar, Bounds{22, 212, 452, 18});
  w.UninstallFolderEdit =
      &page.Add<Edit>(id::UninstallFolderEdit, Bounds{110, 90, 364, Edit::kDefaultHeight}, Edit::Access::ReadOnly);
  w.UninstallFolderEdit->SetColor(kButtonFaceColor);
  w.AfterUninstallBox = &page.AddHidden<CheckBox>(id::AfterUninstallBox, Bounds{24, 132, kAuto, kAuto});
  w.AfterUninstallBox->SetChecked(true);
  w.AfterUninstallBox->SetColor(kButtonFaceColor);
}

void BuildWelcomePage(WizardRecord& w, const FontPtr& titleFont) {
  Panel& page = *w.WelcomePanel;
  w.WelcomeTitle = &page.Add<Label>(id::WelcomeTitle, Bounds{176, 16, 300, 56}, Label::Wrap::WordsOrEllipsis);
  w.WelcomeTitle->SetFont(titleFont);
  w.WelcomeTitle->SetTransparent(true);
  w.WelcomeText = &page.Add<Label>(id::WelcomeText, Bounds{176, 80, 300, 210});
  w.WelcomeText->SetTransparent(true);
  w.RunProgramBox = &page.AddHidden<CheckBox>(id::RunProgramBox, Bounds{176, 152, kAuto, kAuto});
  w.OpenDocumentBox = &page.AddHidden<CheckBox>(id::OpenDocumentBox, Bounds{176, 176, kAuto, kAuto});
  for (CheckBox* box : {w.RunProgramBox, w.OpenDocumentBox}) {
    box->SetColor(kWhite);
    box->SetChecked(true);
  }
  w.SideImage = &page.Add<PaintBox>(id::SideImage, Bounds{0, 0, 164, 314});
  w.SideImage->SetColor(kWhite);
  page.Add<Panel>(id::WelcomeBottomLine, Bounds{0, 314, 497, 1}).SetColor(kWorkspaceColor);
  w.RestartNowButton = &page.AddHidden<RadioButton>(id::RestartNowButton, Bounds{176, 152, kAuto, kAuto}, true);
  w.RestartLaterButton = &page.AddHidden<RadioButton>(id::RestartLaterButton, Bounds{176, 176, kAuto, kAuto}, false);
}

void BuildPages(WizardRecord& w) {
  constexpr RichEdit::Options kDocumentViewer{false, true};
  constexpr RichEdit::Options kSummaryViewer{true, false};

  w.LicenseLabel = &w.LicensePanel->Add<Label>(id::LicenseLabel, Bounds{22, 12, 452, 41});
  w.LicenseViewer = &w.LicensePanel->Add<RichEdit>(id::LicenseViewer, Bounds{22, 56, 452, 178}, kDocumentViewer);
  w.InfoLabel = &w.InfoPanel->Add<Label>(id::InfoLabel, Bounds{22, 12, 452, 41});
  w.InfoViewer = &w.InfoPanel->Add<RichEdit>(id::InfoViewer, Bounds{22, 56, 452, 178}, kDocumentViewer);

  Panel& folder = *w.FolderPanel;
  w.FolderLabel = &folder.Add<Label>(id::FolderLabel, Bounds{112, 16, 360, 81});
  w.FolderIcon = &folder.Add<PaintBox>(id::FolderIcon, Bounds{32, 32, 48, 48});
  w.FolderFrame = &folder.Add<GroupBox>(id::FolderFrame, Bounds{22, 128, 452, 59});
  w.FolderEdit = &w.FolderFrame->Add<Edit>(id::FolderEdit, Bounds{16, 22, 329, Edit::kDefaultHeight});
  w.BrowseButton = &w.FolderFrame->Add<PushButton>(id::BrowseButton, Bounds{360, 21, 75, 23});

  Panel& group = *w.GroupPanel;
  // Room for a third line, which longer languages need, above the edit at 56.
  w.GroupLabel = &group.Add<Label>(id::GroupLabel, Bounds{22, 12, 452, 41});
  w.GroupEdit = &group.Add<Edit>(id::GroupEdit, Bounds{22, 56, 452, Edit::kDefaultHeight});
  w.GroupList = &group.Add<ListView>(id::GroupList, Bounds{22, 80, 452, 138});
  w.GroupList->AddColumn(400);
  w.NoGroupBox = &group.Add<CheckBox>(id::NoGroupBox, Bounds{22, 224, kAuto, kAuto});

  Panel& shortcuts = *w.ShortcutPanel;
  w.ShortcutLabel = &shortcuts.Add<Label>(id::ShortcutLabel, Bounds{112, 16, 360, 72});
  const int boxIds[] = {id::DesktopShortcutBox, id::StartMenuShortcutBox, id::QuickLaunchShortcutBox};
  CheckBox** boxes[] = {&w.DesktopShortcutBox, &w.StartMenuShortcutBox, &w.QuickLaunchShortcutBox};
  for (size_t i = 0; i < std::size(boxes); ++i) {
    *boxes[i] = &shortcuts.AddHidden<CheckBox>(boxIds[i], Bounds{22, 128 + 24 * static_cast<int>(i), kAuto, kAuto});
    (*boxes[i])->SetChecked(true);
  }
  w.ShortcutIcon = &shortcuts.Add<PaintBox>(id::ShortcutIcon, Bounds{32, 32, 48, 48});

  w.ReadyLabel = &w.ReadyPanel->Add<Label>(id::ReadyLabel, Bounds{22, 12, 452, 41});
  w.SummaryViewer = &w.ReadyPanel->Add<RichEdit>(id::SummaryViewer, Bounds{22, 56, 452, 178}, kSummaryViewer);
  w.SummaryViewer->SetColor(kButtonFaceColor);

  Panel& install = *w.InstallPanel;
  w.InstallLabel = &install.Add<Label>(id::InstallLabel, Bounds{22, 16, 452, 57});
  w.StatusLabel = &install.Add<Label>(id::StatusLabel, Bounds{22, 186, 452, 14}, Label::Wrap::None);
  w.InstallProgressBar = &install.Add<ProgressBar>(id::InstallProgressBar, Bounds{22, 208, 452, 18});
}

}  // namespace

Panel* WizardRecord::PanelOf(PageKind kind) const {
  switch (kind) {
    case PageKind::Welcome:
    case PageKind::Finish:
      return WelcomePanel;
    case PageKind::License:
      return LicensePanel;
    case PageKind::Info:
      return InfoPanel;
    case PageKind::Folder:
      return FolderPanel;
    case PageKind::Group:
      return GroupPanel;
    case PageKind::Shortcut:
      return ShortcutPanel;
    case PageKind::Ready:
      return ReadyPanel;
    case PageKind::Installing:
      return InstallPanel;
    case PageKind::Exit:
      break;
  }
  return nullptr;
}

// Reads the caption of the application window, not of the wizard. The buffer holds 1023 characters
// and the final zero, so a longer caption is cut; if the call fails, the zeroed buffer gives an
// empty string.
std::string WizardRecord::Title() const {
  char caption[1024] = {};
  GetWindowTextA(Env.Application, caption, sizeof caption);
  return caption;
}

std::unique_ptr<WizardRecord> BuildWizard(const WizardEnvironment& environment) {
  LoadCommonControls();
  auto wizard = std::make_unique<WizardRecord>(environment);
  WizardRecord& w = *wizard;
  const WizardFonts fonts;
  w.Window =
      std::make_unique<Form>(environment.Application, "*", Bounds{0, 0, 495, 359}, Form::kDialogFrame, WindowFont());
  if (!w.Window->Handle()) {
    RefuseAndEnd(environment.Run.Log, true, "refused: the wizard window cannot be created (no desktop to draw on)",
                 std::nullopt, ExitCode::CheckRefused);
  }
  if (const LPARAM icon = SendMessageA(environment.Application, WM_GETICON, ICON_BIG, 0))
    SendMessageA(w.Window->Handle(), WM_SETICON, ICON_BIG, icon);

  w.Images.Banner = ImageOf(environment.Package, section::BannerImage);
  w.Images.Side = ImageOf(environment.Package, section::SideImage);
  w.Images.FolderIcon = ImageOf(environment.Package, section::PageImage7);
  w.Images.ShortcutIcon = ImageOf(environment.Package, section::PageImage8);

  BuildWindowLevel(w, fonts.Bold);
  BuildUninstallPage(w, fonts.UninstallText);
  BuildWelcomePage(w, fonts.WelcomeTitle);
  BuildPages(w);
  AttachPaintHandlers(w);
  AttachPageFlowHandlers(w);
  w.Window->CenterOnScreen();
  InitWizard(w);
  return wizard;
}

}  // namespace setup::ui
