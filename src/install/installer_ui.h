#pragma once
// What the installation steps need from the wizard and the program around them. The wizard
// implements it over its controls and windows; the steps never see a window.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/exit_code.h"

namespace setup {

// What the user chose on the group and shortcut pages, read when the shortcuts are made.
struct ShortcutChoices {
  std::string Group;  // the group name as typed
  bool NoGroup = false;
  bool Desktop = false;
  bool StartMenu = false;
  bool QuickLaunch = false;
};

class InstallerUi {
 public:
  virtual ~InstallerUi() = default;

  // The status line of the installing page.
  virtual void SetStatus(const std::string& text) = 0;
  // The installing page's progress bar runs from 0 to `maximum`.
  virtual void SetProgressRange(int32_t maximum) = 0;
  virtual int32_t ProgressMaximum() const = 0;
  virtual void StepProgress() = 0;
  virtual void ProgressToMaximum() = 0;
  // Lets pending window messages run.
  virtual void ProcessMessages() = 0;

  virtual ShortcutChoices ChosenShortcuts() const = 0;

  // Message boxes owned by the wizard window. A warning with OK and Cancel: true for OK.
  virtual bool ConfirmWarning(const std::string& text, const std::string& caption) = 0;
  virtual void ShowError(const std::string& text, const std::string& caption) = 0;

  // Writes Uninstall.exe and Uninstall.ini listing `installedItems` into the installation
  // folder; false when the pair could not be put in place (the run log says why).
  virtual bool WriteUninstaller(const std::vector<std::string>& installedItems) = 0;

  // Items of the installation could not be done: the run log is kept in a file, and unless
  // the run is silent a box says how many failed and where that file is, after `detail`
  // when there is one.
  virtual void ReportFailedItems(unsigned count, const std::string& detail) = 0;

  // Moves the wizard to the page after the installing page and shows it.
  virtual void ShowNextPage() = 0;

  // Deletes the numbered temporary files and then the temporary working folder if empty.
  virtual void RemoveTempWorkFolder() = 0;
  // Both end the whole program and never return.
  [[noreturn]] virtual void EndProgram(ExitCode code) = 0;
  // `reason` says what was found damaged, for the run log.
  [[noreturn]] virtual void AbortCorruptedSetup(std::string_view reason) = 0;
};

// One step of the progress bar; short installations wait a little at each step so the bar
// is seen moving.
void ProgressStep(InstallerUi& ui);

}  // namespace setup
