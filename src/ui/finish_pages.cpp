#include "ui/finish_pages.h"

#include <windows.h>
#include <shellapi.h>

#include "base/file_system_win.h"
#include "base/path_parts.h"
#include "base/run_end_win.h"
#include "base/run_message_box_win.h"
#include "base/win_handles.h"
#include "package/setting_index.h"
#include "package/text_index.h"
#include "ui/program_command.h"
#include "ui/ready_summary.h"
#include "ui/toolkit/color.h"
#include "ui/wizard_record.h"

namespace setup::ui {

namespace {

// The text starts at 80 and so ends at 145, just above the first choice at 152.
constexpr int kFinishPageHeightOfText = 65;
// The finish page's choices stand one below the other, this far apart.
constexpr int kFinishChoiceStep = 24;

void EnterFolderOf(const std::string& path) {
  const std::string folder = FolderPart(path);
  // A path without a folder part leaves the current directory as it is.
  if (!folder.empty()) SetCurrentDirectoryA(folder.c_str());
}

// Only what the process may do anyway is asked for: the shutdown privilege of its own token.
void EnableShutdownPrivilege() {
  HANDLE rawToken = nullptr;
  // A failure here only returns: the caller still asks for the restart, and Windows decides
  // whether to grant it.
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &rawToken)) return;
  // Owns the handle from here on, so the early return below closes it too.
  UniqueHandle token(rawToken);
  TOKEN_PRIVILEGES privileges{};
  if (!LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid)) return;
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  AdjustTokenPrivileges(token.Get(), FALSE, &privileges, 0, nullptr, nullptr);
}

// The restart choice stands below the offered check boxes: in their places it would cover
// them, and neither could be read or clicked.
void PlaceRestartChoice(WizardRecord& w) {
  // Counts the boxes that are shown, so their visibility must be set before this runs. With both
  // shown the choice starts at 152 + 48 = 200, with none at 152.
  const int boxesAbove = (w.RunProgramBox->Visible() ? 1 : 0) + (w.OpenDocumentBox->Visible() ? 1 : 0);
  const int top = w.RunProgramBox->Top() + kFinishChoiceStep * boxesAbove;
  w.RestartNowButton->SetTop(top);
  w.RestartLaterButton->SetTop(top + kFinishChoiceStep);
}

}  // namespace

// Composes the summary from the controls as they stand at this moment, so it has to run again
// after the user goes back and changes an answer.
void ShowReadyPage(WizardRecord& w) {
  const WizardEnvironment& env = w.Env;
  SummaryInput input;
  input.FolderHeading = env.Text(text::SummaryFolderHeading);
  input.Folder = w.FolderEdit->Text();
  // The group is listed only if the package creates one and the user has not declined it.
  input.ShowGroup = env.IsSet(setting::CreateProgramGroup) && !w.NoGroupBox->Checked();
  input.GroupHeading = env.Text(text::SummaryGroupHeading);
  input.Group = w.GroupEdit->Text();
  input.OfferShortcuts = env.IsSet(setting::OfferShortcutOptions);
  // The shortcut boxes start checked even while hidden, so a box counts only if it is visible too.
  input.Desktop = w.DesktopShortcutBox->Checked() && w.DesktopShortcutBox->Visible();
  input.StartMenu = w.StartMenuShortcutBox->Checked() && w.StartMenuShortcutBox->Visible();
  input.QuickLaunch = w.QuickLaunchShortcutBox->Checked() && w.QuickLaunchShortcutBox->Visible();
  input.ShortcutsHeading = env.Text(text::SummaryShortcutsHeading);
  input.DesktopName = env.Text(text::DesktopShortcutCaption);
  input.StartMenuName = env.Text(text::StartMenuShortcutCaption);
  input.QuickLaunchName = env.Text(text::QuickLaunchShortcutCaption);
  w.SummaryViewer->SetText(ComposeSummary(input));
}

// Reuses the welcome panel. The visibility of the two boxes is set first, because the placing
// further down depends on it.
void ShowFinishPage(WizardRecord& w) {
  const WizardEnvironment& env = w.Env;
  w.RunProgramBox->SetVisible(env.IsSet(setting::OfferRunProgram));
  w.OpenDocumentBox->SetVisible(env.IsSet(setting::OfferFinishDocument));
  if (env.IsSet(setting::OfferRestart)) {
    w.RestartNowButton->SetText(env.Text(text::RestartNowCaption));
    w.RestartLaterButton->SetText(env.Text(text::RestartLaterCaption));
    for (RadioButton* button : {w.RestartNowButton, w.RestartLaterButton}) {
      button->SetVisible(true);
      button->SetColor(kWhite);
    }
    w.WelcomeText->SetText(env.Text(text::FinishBodyWithRestart));
  } else {
    w.WelcomeText->SetText(env.Text(text::FinishBody));
  }
  w.WelcomeTitle->SetText(env.Text(text::FinishTitle));
  w.NextButton->SetText(env.Text(text::FinishCaption));
  w.WelcomeText->SetHeight(kFinishPageHeightOfText);
  w.OpenDocumentBox->SetColor(kWhite);
  w.RunProgramBox->SetColor(kWhite);
  // With the document box alone, it moves up to the first row at 152, and PlaceRestartChoice,
  // counting one box, starts at 176.
  if (!w.RunProgramBox->Visible()) w.OpenDocumentBox->SetTop(w.RunProgramBox->Top());
  PlaceRestartChoice(w);
  // Enabled before it gets the focus, as a disabled window cannot take keyboard input.
  w.NextButton->SetEnabled(true);
  w.NextButton->Focus();
  w.CancelButton->SetEnabled(false);
  w.BrandLabel->SetVisible(false);
}

void FinishSetup(WizardRecord& w) {
  const WizardEnvironment& env = w.Env;
  if (env.StartupWindow) env.StartupWindow->SetVisible(false);
  w.Window->SetVisible(false);
  ShowWindow(env.Application, SW_HIDE);
  if (env.IsSet(setting::OfferRunProgram) && w.RunProgramBox->Checked()) {
    const ProgramCommand command = QuoteLeadingProgram(ExpandPath(env.Install, env.Setting(setting::FinishProgram)),
                                                       [](const std::string& path) { return FileExists(path); });
    if (!command.Folder.empty()) SetCurrentDirectoryA(command.Folder.c_str());
    const UINT started = WinExec(command.CommandLine.c_str(), SW_SHOW);
    // Not an installation item: a program that does not start leaves the exit code alone.
    env.Run.Log.Line(
        (started > 31 ? "finish program started: " : "finish program not started (" + std::to_string(started) + "): ") +
        command.CommandLine);
  }
  if (env.IsSet(setting::OfferFinishDocument) && w.OpenDocumentBox->Checked()) {
    const std::string document = ExpandPath(env.Install, env.Setting(setting::FinishDocument));
    EnterFolderOf(document);
    ShellExecuteA(nullptr, nullptr, document.c_str(), nullptr, nullptr, SW_SHOW);
  }
  if (env.IsSet(setting::OfferRestart) && w.RestartNowButton->Checked()) {
    EnableShutdownPrivilege();
    // Programs that answer are asked to close, so none loses unsaved work; only hung ones are
    // ended by force.
    ExitWindowsEx(EWX_REBOOT | EWX_FORCEIFHUNG, 0);
  }
  const auto& sequence = w.PageSequence;
  if (sequence.size() < 2 || sequence[sequence.size() - 2] != PageKind::Finish)
    ShowRunMessageBox(env.Run.Log, w.Window->Handle(), env.Text(text::ClosingMessage), env.Setting(setting::SetupTitle),
                      MB_OK | MB_ICONINFORMATION);
  EndRun(FinishedExitCode(env.Run));
}

}  // namespace setup::ui
