#pragma once
// The destination side of one installed file: whether an existing file is replaced, the
// folders above it, and the write itself, which goes to a temporary file beside the
// destination and replaces the destination only once every byte has arrived.

#include <cstdint>
#include <string>

#include "base/win_handles.h"

namespace setup {

// Decides by the record's existing-file mode: 0 keeps an existing file, 1 replaces it, 2
// replaces it only when `storedTime` is later, compared in calendar form to the millisecond.
// Other modes keep it, as does mode 2 when either time cannot be read or converted.
bool ShouldWriteFile(const std::string& destination, int32_t existingFileMode, int64_t storedTime);

class ReplacementFile {
 public:
  // Creates the temporary file; a destination folder that cannot take it makes every later
  // call a no-op that reports failure, so the caller still consumes the file's data.
  explicit ReplacementFile(const std::string& destination);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  void Write(const void* data, uint32_t size);
  // Stamps the temporary file with `fileTime` (creation, last access, last write) and moves
  // it over the destination. When a write or the move failed the destination stays as it
  // was, the temporary file is removed, and the result is false (Error() says why).
  bool Commit(int64_t fileTime);
  // The Windows error of the step that failed; 0 while none did.
  uint32_t Error() const { return error_; }
  // Removes the temporary file; the destination is untouched.
  void Discard();

 private:
  std::string destination_;
  std::string temporary_;
  UniqueHandle file_;
  bool failed_ = false;
  uint32_t error_ = 0;

  void Fail();
};

}  // namespace setup
