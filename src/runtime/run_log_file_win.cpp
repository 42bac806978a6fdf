#include "runtime/run_log_file_win.h"

#include <windows.h>

#include <memory>

#include "base/win_handles.h"

namespace setup {

bool AttachRunLogFile(RunLog& log, const std::string& path) {
  // Readable by others while the run goes on, so a deployment tool can follow it.
  auto file = std::make_shared<UniqueHandle>(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!*file) return false;
  log.SetSink([file](std::string_view line) {
    std::string text(line);
    text += "\r\n";
    DWORD written = 0;
    WriteFile(file->Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  });
  return true;
}

}  // namespace setup
