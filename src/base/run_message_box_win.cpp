/*
 * Logs the message before either branch, so the text is already recorded while the box waits for
 * an answer.
 */
#include "base/run_message_box_win.h"

namespace setup {

int ShowRunMessageBox(const RunLog& log, bool silent, HWND owner, const std::string& text, const std::string& caption,
                      UINT flags, int silentAnswer) {
  log.Line((silent ? "message not shown (silent run): " : "message shown: ") + caption + ": " + text);
  if (silent) return silentAnswer;
  return MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
}

}  // namespace setup
