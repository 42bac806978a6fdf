#pragma once
// The run log's file: plain text, one line each, handed to Windows as soon as it is logged,
// so a run that ends abruptly still leaves every line before its end. A run without "/LOG"
// keeps its lines in memory, as the file's text, so the log can still be written out once
// items have failed.

#include <memory>
#include <optional>
#include <string>

#include "base/run_log.h"
#include "base/win_handles.h"

namespace setup {

class RunLogFile {
 public:
  // Becomes `log`'s sink. With a `path` ("/LOG") the file is replaced now; without one the
  // lines wait in memory for Keep, which writes them to `fallbackPath`.
  void Attach(RunLog& log, const std::optional<std::string>& path, const std::string& fallbackPath);

  // The file the log is in, written out now when it was kept in memory; empty when no file
  // can be written. A log that cannot be written never changes how the run goes: its lines
  // are dropped.
  std::string Keep();

 private:
  void Write(std::string_view line);
  void WriteText(std::string_view text);
  bool Open(const std::string& path);

  UniqueHandle file_;
  std::string path_;
  std::string fallbackPath_;
  bool inMemory_ = false;
  std::string pending_;  // lines with their line ends, while in memory
};

}  // namespace setup
