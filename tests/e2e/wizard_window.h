#pragma once
// Watching and driving a running wizard from another process, only through its windows:
// controls by their IDs, their state, button presses, keys and photographs.

#include <windows.h>

#include <functional>
#include <string>

#include "package_project.h"
#include "window_controls.h"

namespace test_support {

// The visible wizard window of the process (0: of any other process, such as the runtime a
// launcher started), or null when none appeared in time.
HWND WaitForWizard(DWORD processId, DWORD timeoutMs = 20000);
DWORD ProcessOf(HWND window);
// Whether the process shows any top-level window right now.
bool ShowsAnyWindow(DWORD processId);

// Controls by their IDs and their state, read the same way in-process tests read them.
bool Enabled(HWND hwnd);
// The control ID of the one page panel on display; 0 when none or several.
int VisiblePanel(HWND wizard);

bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 20000);
// Waits until the window and its children have no part left to paint (their process has
// handled what was pending); false when some still wait after `timeoutMs`.
bool WaitForPainted(HWND window, DWORD timeoutMs = 10000);
// Waits until `panel` is the one page panel on display.
bool WaitForPanel(HWND wizard, int panel, DWORD timeoutMs = 20000);

// A running wizard seen from outside.
struct Wizard {
  HWND window;
  HWND Control(int controlId) const { return ControlOf(window, controlId); }
  bool OnPanel(int panel) const { return WaitForPanel(window, panel, 10000); }
};
// Sent, so the change handler has run when it returns.
void SetText(HWND control, const std::string& text);
// Posted, so a handler that runs long (the installation) does not hold up the test.
void Click(HWND button);
void PostKey(HWND target, WPARAM key);
// Posts a marker behind everything posted to the wizard so far and waits until its thread has
// handled it. Posted messages are handled in order, and a message box comes up while the
// message that raises it is handled, so by then every earlier click, key or close request has
// had its effect: a box it raised is up, a run it ended is gone. False when the marker was
// not handled in time (the run ended, or hangs).
bool PostedMessagesHandled(HWND wizard, DWORD timeoutMs = 10000);
// Presses the message box button with this ID (IDYES, IDNO, IDOK).
bool PressBoxButton(HWND box, int buttonId);

// Saves the window as screenshots/<name>.png beside the test program.
bool SaveScreenshot(HWND window, const std::string& name);

// Language text n of the builder's English texts.
std::string EnglishText(const setup::builder::PackageProject& project, int number);

}  // namespace test_support
