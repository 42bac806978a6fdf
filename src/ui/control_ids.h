#pragma once
// Control IDs of the wizard window, the language dialog and the start-up window. Another
// process finds any control by its ID (EnumChildWindows + GetDlgCtrlID), so these numbers are
// the contract with the tests.
// The values follow the creation order; none is 1 or 2 (IDOK, IDCANCEL).

namespace setup::ui::id {

enum ControlId : int {
  // Children of the window itself.
  BrandLabel = 1000,
  BackButton,
  NextButton,
  CancelButton,
  UninstallPanel,
  BannerPanel,
  ButtonBevel,
  WelcomePanel,
  LicensePanel,
  InfoPanel,
  FolderPanel,
  GroupPanel,
  ShortcutPanel,
  ReadyPanel,
  InstallPanel,

  // BannerPanel.
  BannerTitle = 1100,
  BannerSubtitle,
  BannerImage,
  BannerBottomLine,
  BannerUpperLine,

  // UninstallPanel.
  UninstallLabel = 1200,
  UninstallFolderLabel,
  UninstallLogList,
  UninstallProgressBar,
  UninstallFolderEdit,
  AfterUninstallBox,

  // WelcomePanel: welcome and finish pages.
  WelcomeTitle = 1300,
  WelcomeText,
  RunProgramBox,
  OpenDocumentBox,
  SideImage,
  WelcomeBottomLine,
  RestartNowButton,
  RestartLaterButton,

  // Page panels.
  LicenseLabel = 1400,
  LicenseViewer,
  InfoLabel,
  InfoViewer,
  FolderLabel,
  FolderIcon,
  FolderFrame,
  FolderEdit,
  BrowseButton,
  GroupLabel,
  GroupEdit,
  GroupList,
  NoGroupBox,
  ShortcutLabel,
  DesktopShortcutBox,
  StartMenuShortcutBox,
  QuickLaunchShortcutBox,
  ShortcutIcon,
  ReadyLabel,
  SummaryViewer,
  InstallLabel,
  StatusLabel,
  InstallProgressBar,

  // The language dialog.
  LanguagePrompt = 1600,
  LanguageBox,
  LanguageOkButton,
  LanguageCancelButton,
  LanguageIcon,

  // The start-up window: splash and full-screen background.
  StartupTitleLabel = 1700,
  StartupFooterLabel,
};

}  // namespace setup::ui::id
