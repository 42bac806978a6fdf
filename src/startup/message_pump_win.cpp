#include "startup/message_pump_win.h"

#include <windows.h>

namespace setup {

void PumpPendingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    // The run never ends through the message loop, so a quit request has nothing to end.
    if (message.message == WM_QUIT) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace setup
