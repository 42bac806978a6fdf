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
    pending_.emplace_back(line);
    return;
  }
  if (!file_) return;
  std::string text(line);
  text += "\r\n";
  DWORD written = 0;
  WriteFile(file_.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

std::string RunLogFile::Keep() {
  if (inMemory_) {
    inMemory_ = false;
    if (Open(fallbackPath_))
      for (const std::string& line : pending_) Write(line);
    pending_.clear();
  }
  return path_;
}

}  // namespace setup
