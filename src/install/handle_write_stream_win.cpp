#include "install/handle_write_stream_win.h"

#include <algorithm>

namespace setup {

bool WriteAllToHandle(HANDLE file, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const auto piece = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes, piece, &written, nullptr)) return false;
    if (written == 0) {
      SetLastError(ERROR_DISK_FULL);
      return false;
    }
    bytes += written;
    size -= written;
  }
  return true;
}

size_t HandleWriteStream::Write(const void* buffer, size_t count) {
  if (!ok_ || !WriteAllToHandle(file_, buffer, count)) {
    ok_ = false;
    return 0;
  }
  position_ += count;
  return count;
}

}  // namespace setup
