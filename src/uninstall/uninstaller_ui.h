#pragma once
// What the removal reports to: the uninstall page's list and bar, or in a silent run nothing
// but the message pump. The removal never sees a window and never ends the run.

#include <cstdint>
#include <string>

namespace setup {

class UninstallerUi {
 public:
  virtual ~UninstallerUi() = default;

  // Appends a line to the page's list of actions and scrolls the list a page down.
  virtual void AppendLine(const std::string& text) = 0;
  virtual void SetProgressRange(int32_t maximum) = 0;
  virtual int32_t ProgressMaximum() const = 0;
  virtual void StepProgress() = 0;
  virtual void ProgressToMaximum() = 0;
  virtual void ProcessMessages() = 0;
  // The box offering the page to open after the removal.
  virtual bool AfterUninstallBoxTicked() const = 0;
  // The page's done state: the closing texts, Next to end the program, no Cancel. With
  // `failedItems`, it also says that so many could not be removed and where the run log
  // lists them.
  virtual void ShowRemovalDone(unsigned failedItems) = 0;
};

}  // namespace setup
