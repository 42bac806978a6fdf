#pragma once
// The application object: the hidden owner window that carries the program's caption, icon
// and taskbar button, owns every message box, and runs the message loop.

#include <windows.h>

#include <functional>
#include <string>

#include "base/run_log.h"
#include "base/win_gdi.h"

namespace setup::ui {

// Shows the taskbar button of the application window `application`. It comes with the first
// window that waits for the user, never before: a silent run has none.
void ShowTaskbarButton(HWND application);

// Loads the common controls library and registers the classes the wizard uses (its lists and
// bars); a silent run, which has no wizard, never loads it.
void LoadCommonControls();

class Application {
 public:
  // Caption "*". `windowMissing` is called when the window is needed and cannot be made (no
  // desktop to draw on); it may end the run.
  explicit Application(std::function<void()> windowMissing = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The window, made at its first use with the caption and icon given so far, or null when it
  // cannot be made. A run that shows nothing never makes it: under Wine the first window
  // connects the process to the display and loads the drawing machinery, most of a small
  // silent run's start.
  HWND Handle() const;
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  // The icon taken from the package file, read at its first use; null when it has none.
  HICON Icon() const;
  // The first icon stored in `file` (the package file) becomes the window's; a file without
  // icons keeps the default one.
  void SetIconFrom(const std::string& file);
  // A message box owned by the application window; the taskbar button comes with it, as
  // with every window that waits for the user. Returns the button pressed.
  int Ask(const RunLog& log, const std::string& text, const std::string& caption, UINT flags) const;

  // Lets every pending message run, then returns; throws RunEnding once a message has ended
  // the run, so the work that pumps is left.
  static void ProcessMessages();
  // Runs the message loop; it returns when a message has ended the run (EndingCode says how)
  // or a quit message arrives.
  static void Run();
  // Runs the message loop until `done` answers true after a message; a message that ends the
  // run throws RunEnding, a quit message from elsewhere is left for the outer loop.
  static void RunUntil(const std::function<bool()>& done);

 private:
  void ShowIcon() const;

  std::function<void()> windowMissing_;
  std::string caption_ = "*";
  mutable std::string iconFile_;  // until the icon is read from it
  mutable UniqueIcon icon_;       // destroyed after the window that shows it
  mutable HWND hwnd_ = nullptr;
};

}  // namespace setup::ui
