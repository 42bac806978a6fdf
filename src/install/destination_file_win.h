#pragma once
// The destination side of one installed file: whether it is written, and the write itself.
// A file whose destination does not exist is created in place (never over something that
// appeared meanwhile); one that replaces an existing file goes to a staged file beside it
// (install/staged_file_name.h) and replaces it only once every byte has arrived. Either stays
// marked for deletion until it is complete, so a run killed while writing leaves the old
// state: no file, or the old one.

#include <cstdint>
#include <string>

#include "install/staged_file_win.h"

namespace setup {

enum class DestinationAction { Keep, Create, Replace };

// Create when the destination does not exist. Otherwise by the record's existing-file mode:
// 0 keeps an existing file, 1 replaces it, 2 replaces it only when `storedTime` is later,
// compared in calendar form to the millisecond. Other modes keep it, as does mode 2 when
// either time cannot be read or converted.
DestinationAction ChooseDestinationAction(const std::string& destination, int32_t existingFileMode, int64_t storedTime);

class DestinationFile {
 public:
  // Opens the file that receives the bytes (the destination itself for Create, a temporary
  // file beside it for Replace); a failure makes every later call a no-op that reports
  // failure, so the caller still consumes the file's data.
  DestinationFile(const std::string& destination, DestinationAction action);
  ~DestinationFile();
  DestinationFile(const DestinationFile&) = delete;
  DestinationFile& operator=(const DestinationFile&) = delete;

  void Write(const void* data, uint32_t size);
  // Stamps the file with `fileTime` (creation, last access, last write) through the handle
  // that wrote it, closes it and, for a replacement, moves it over the destination. When a
  // step failed, whatever this object created is removed, an existing destination stays as
  // it was, and the result is false (Error() says why).
  bool Commit(int64_t fileTime);
  // The Windows error of the step that failed; 0 while none did.
  uint32_t Error() const { return error_; }
  // Removes what this object created and has not committed; an existing destination is
  // untouched. Safe to call from the end of the process while the file is being written.
  void Discard();

 private:
  std::string destination_;
  bool replaces_;
  PendingFile file_;
  bool failed_ = false;
  uint32_t error_ = 0;

  void Fail();
};

}  // namespace setup
