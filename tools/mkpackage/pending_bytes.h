#pragma once
// Bytes that may still be in the making on another thread: the builder compresses the
// runtime while it compresses the files, and waits for it only where the bytes are written.

#include <cstdint>
#include <future>
#include <utility>
#include <vector>

namespace setup::builder {

class PendingBytes {
 public:
  // Implicit, so that bytes at hand are given where pending ones may be.
  PendingBytes(std::vector<uint8_t> ready) {
    std::promise<std::vector<uint8_t>> made;
    made.set_value(std::move(ready));
    bytes_ = made.get_future().share();
  }
  explicit PendingBytes(std::shared_future<std::vector<uint8_t>> coming) : bytes_(std::move(coming)) {}

  // Waits for the bytes; rethrows what their making threw.
  const std::vector<uint8_t>& Get() const { return bytes_.get(); }

 private:
  std::shared_future<std::vector<uint8_t>> bytes_;
};

}  // namespace setup::builder
