#pragma once
// Writing to an open file handle: every byte or a Windows error that says why not.

#include <cstdint>

#include <windows.h>

#include "base/stream.h"

namespace setup {

// Writes all `size` bytes. A full disk can take part of a write and report success; the
// rest, tried again, gives the system's error, and a write that takes nothing at all counts
// as a full disk. False with GetLastError() set when not every byte was written.
bool WriteAllToHandle(HANDLE file, const void* data, size_t size);

// A stream that only appends to a handle it does not own.
class HandleWriteStream final : public Stream {
 public:
  explicit HandleWriteStream(HANDLE file) : file_(file) {}
  size_t Read(void*, size_t) override { return 0; }
  size_t Write(const void* buffer, size_t count) override;
  bool Seek(uint64_t position) override { return position == position_; }
  uint64_t Position() const override { return position_; }
  uint64_t Size() const override { return position_; }
  // False once any write fell short; GetLastError() was set then.
  bool Ok() const { return ok_; }

 private:
  HANDLE file_;
  uint64_t position_ = 0;
  bool ok_ = true;
};

}  // namespace setup
