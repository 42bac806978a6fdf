#pragma once
#include <windows.h>

#include <cstdint>

namespace launcher {

// Exactly `count` bytes at `offset`, or false.
inline bool ReadAt(HANDLE file, uint64_t offset, void* buffer, DWORD count) {
  LARGE_INTEGER position;
  position.QuadPart = static_cast<LONGLONG>(offset);
  DWORD read = 0;
  return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) && ReadFile(file, buffer, count, &read, nullptr) &&
         read == count;
}

}  // namespace launcher
