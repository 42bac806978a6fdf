#pragma once
// The runtime the launcher carries, decoded from its payload region into memory and checked
// against the image size and CRC-32 that the payload's header names. Only a checked image is
// ever written out, so a damaged setup file never starts a damaged runtime.

#include <windows.h>

#include <cstdint>

namespace launcher {

class RuntimeImage {
 public:
  RuntimeImage() = default;
  ~RuntimeImage();
  RuntimeImage(const RuntimeImage&) = delete;
  RuntimeImage& operator=(const RuntimeImage&) = delete;

  // False for a payload that is no runtime, does not decode or fails its check.
  bool Decode(HANDLE file, uint64_t payloadOffset, uint64_t payloadLength);
  // A new file at `path` holding the image; a half-written file is removed again.
  bool WriteTo(const char* path) const;

 private:
  uint8_t* image_ = nullptr;
  uint32_t size_ = 0;
};

}  // namespace launcher
