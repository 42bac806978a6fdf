/*
 * Writes a message box's text to the run log before showing it and the answer after it, or, for a
 * silent run, only the text.
 */
#include "base/run_message_box_win.h"

namespace setup {
namespace {

const char* ButtonName(int button) {
  switch (button) {
    case IDOK:
      return "OK";
    case IDCANCEL:
      return "Cancel";
    case IDYES:
      return "Yes";
    case IDNO:
      return "No";
    case IDABORT:
      return "Abort";
    case IDRETRY:
      return "Retry";
    case IDIGNORE:
      return "Ignore";
  }
  // MessageBoxA returns 0 when it fails, which matches no case above.
  return "none (the box could not be shown)";
}

}  // namespace

int ShowRunMessageBox(const RunLog& log, HWND owner, const std::string& text, const std::string& caption, UINT flags) {
  // Logged first because MessageBoxA blocks until it is answered: a run that dies with the box
  // open still shows the question.
  log.Line("message shown: " + caption + ": " + text);
  const int answer = MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
  log.Line(std::string("message answered: ") + ButtonName(answer));
  return answer;
}

void LogUnshownMessage(const RunLog& log, const std::string& text, const std::string& caption) {
  log.Line("message not shown (silent run): " + caption + ": " + text);
}

}  // namespace setup
