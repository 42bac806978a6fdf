#include "base/process_end_win.h"

#include <windows.h>

#include <utility>

namespace setup {
namespace {

ProcessEndHandler& Handler() {
  static ProcessEndHandler handler;
  return handler;
}

}  // namespace

ProcessEndHandler SetProcessEndHandler(ProcessEndHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void EndProcess(ExitCode code) {
  // Taken out first: a handler that itself ends the process must not run twice.
  const ProcessEndHandler handler = std::exchange(Handler(), {});
  if (handler) handler(code);
  ExitProcess(static_cast<UINT>(code));
}

}  // namespace setup
