#pragma once
// The wizard window and every control in it, held for the whole run, and what the wizard
// works on: the run state, the package, the installation context.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/temp_work_folder_win.h"
#include "install/install_context.h"
#include "install/run_state.h"
#include "package/package.h"
#include "ui/page_sequence.h"
#include "ui/toolkit/bitmap.h"
#include "ui/toolkit/controls.h"
#include "ui/toolkit/form.h"
#include "ui/toolkit/timer.h"

namespace setup::ui {

struct WizardEnvironment {
  HWND Application;  // owner of the wizard and source of its title
  RunState& Run;
  SetupPackage& Package;
  InstallContext& Install;  // holds the run's choices (folder, group, shortcut boxes)
  const TempWorkFolder& TempFolder;
  Form* StartupWindow = nullptr;
  // The run log's file, written out now if the log was kept only in memory; empty when none.
  std::function<std::string()> KeepRunLog;

  const SetupSettings& Settings() const { return Package.Tables.Settings; }
  const std::string& Text(int number) const { return Package.Tables.Texts.Text(number); }
  std::string Setting(int index) const { return Package.Tables.Settings.Text(index); }
  bool IsSet(int index) const { return Package.Tables.Settings.IsOptionSet(index); }
};

// The bitmaps of the image slots, decoded once for the paint handlers.
struct WizardImages {
  std::optional<Bitmap> Banner, Side, FolderIcon, ShortcutIcon;
};

struct WizardRecord {
  explicit WizardRecord(const WizardEnvironment& environment) : Env(environment) {}

  WizardEnvironment Env;
  WizardImages Images;
  std::unique_ptr<Form> Window;

  Label* BrandLabel = nullptr;
  PushButton* BackButton = nullptr;
  PushButton* NextButton = nullptr;
  PushButton* CancelButton = nullptr;
  Panel* UninstallPanel = nullptr;
  Panel* BannerPanel = nullptr;
  Panel* ButtonBevel = nullptr;
  Panel* WelcomePanel = nullptr;
  Panel* LicensePanel = nullptr;
  Panel* InfoPanel = nullptr;
  Panel* FolderPanel = nullptr;
  Panel* GroupPanel = nullptr;
  Panel* ShortcutPanel = nullptr;
  Panel* ReadyPanel = nullptr;
  Panel* InstallPanel = nullptr;

  Label* BannerTitle = nullptr;
  Label* BannerSubtitle = nullptr;
  PaintBox* BannerImage = nullptr;

  Label* UninstallLabel = nullptr;
  Label* UninstallFolderLabel = nullptr;
  ListView* UninstallLogList = nullptr;
  ProgressBar* UninstallProgressBar = nullptr;
  Edit* UninstallFolderEdit = nullptr;
  CheckBox* AfterUninstallBox = nullptr;

  Label* WelcomeTitle = nullptr;
  Label* WelcomeText = nullptr;
  CheckBox* RunProgramBox = nullptr;
  CheckBox* OpenDocumentBox = nullptr;
  PaintBox* SideImage = nullptr;
  RadioButton* RestartNowButton = nullptr;
  RadioButton* RestartLaterButton = nullptr;

  Label* LicenseLabel = nullptr;
  RichEdit* LicenseViewer = nullptr;
  Label* InfoLabel = nullptr;
  RichEdit* InfoViewer = nullptr;
  Label* FolderLabel = nullptr;
  PaintBox* FolderIcon = nullptr;
  GroupBox* FolderFrame = nullptr;
  Edit* FolderEdit = nullptr;
  PushButton* BrowseButton = nullptr;
  Label* GroupLabel = nullptr;
  Edit* GroupEdit = nullptr;
  ListView* GroupList = nullptr;
  CheckBox* NoGroupBox = nullptr;
  Label* ShortcutLabel = nullptr;
  CheckBox* DesktopShortcutBox = nullptr;
  CheckBox* StartMenuShortcutBox = nullptr;
  CheckBox* QuickLaunchShortcutBox = nullptr;
  PaintBox* ShortcutIcon = nullptr;
  Label* ReadyLabel = nullptr;
  RichEdit* SummaryViewer = nullptr;
  Label* InstallLabel = nullptr;
  Label* StatusLabel = nullptr;
  ProgressBar* InstallProgressBar = nullptr;

  std::vector<PageKind> PageSequence;
  uint8_t CurrentPage = 0;
  OneShotTimer StartMessageTimer;

  PageKind CurrentKind() const { return PageSequence.at(CurrentPage); }
  // The page panels in the order of their kinds; welcome and finish share WelcomePanel.
  std::vector<Panel*> PagePanels() const {
    return {WelcomePanel, LicensePanel, InfoPanel, FolderPanel, GroupPanel, ShortcutPanel, ReadyPanel, InstallPanel};
  }
  Panel* PanelOf(PageKind kind) const;
  std::string Title() const;
};

// Creates the window and every control, attaches the handlers, and ends with InitWizard.
std::unique_ptr<WizardRecord> BuildWizard(const WizardEnvironment& environment);

}  // namespace setup::ui
