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
  // Creates the application window, caption "*".
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  HWND Handle() const { return hwnd_; }
  void SetCaption(const std::string& caption);
  std::string Caption() const;
  // The icon taken from the package file; null when it has none.
  HICON Icon() const { return icon_.Get(); }
  // The first icon stored in `file` (the package file); a file without icons keeps the
  // default one.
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
  HWND hwnd_;
  UniqueIcon icon_;  // destroyed after the window that shows it
};

}  // namespace setup::ui
