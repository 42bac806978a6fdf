#include "runtime/run_log_file_win.h"

#include <windows.h>

#include "base/fresh_file_win.h"

namespace setup {

void RunLogFile::Attach(RunLog& log, const std::optional<std::string>& path, const std::string& fallbackPath) {
  fallbackPath_ = fallbackPath;
  inMemory_ = !path;
  if (path) Open(*path);
  log.SetSink([this](std::string_view line) { Write(line); });
}

bool RunLogFile::Open(const std::string& path) {
  // Readable by others while the run goes on, so a deployment tool can follow it. A link
  // planted under the log's name (which anyone can predict) is never written through.
  file_ = CreateFreshFile(path);
  if (file_) path_ = path;
  return static_cast<bool>(file_);
}

void RunLogFile::Write(std::string_view line) {
  if (inMemory_) {
    // One block for all lines: a line of its own would cost an allocation's overhead, per installed file.
    pending_.append(line).append("\r\n");
    return;
  }
  if (!file_) return;
  std::string text(line);
  text += "\r\n";
  WriteText(text);
}

void RunLogFile::WriteText(std::string_view text) {
  if (!file_) return;
  DWORD written = 0;
  WriteFile(file_.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

std::string RunLogFile::Keep() {
  if (inMemory_) {
    inMemory_ = false;
    if (Open(fallbackPath_)) WriteText(pending_);
    std::string().swap(pending_);
  }
  return path_;
}

}  // namespace setup
