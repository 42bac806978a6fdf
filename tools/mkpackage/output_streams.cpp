/*
 * Bounds and splits the builder's output, reporting trouble through short write counts. One stream
 * tests each write against a byte limit before passing it on; the other maps a single running
 * position onto the package and volumes opened on demand. ThrowWriteFailure later turns the limit
 * stream's flag into the right exception.
 */
#include "output_streams.h"

#include <algorithm>

#include "build_error.h"

namespace setup::builder {

size_t LimitedStream::Write(const void* buffer, size_t count) {
  // The position is compared first so that the subtraction cannot wrap. A write ending exactly at
  // the limit passes.
  if (inner_.Position() > limit_ || count > limit_ - inner_.Position()) {
    exceeded_ = true;
    return 0;
  }
  return inner_.Write(buffer, count);
}

void ThrowWriteFailure(const LimitedStream& package, const std::string& what) {
  if (package.Exceeded())
    throw BuildError("the package would exceed " + std::to_string(INT32_MAX) +
                     " bytes, the largest package file the runtime reads");
  throw BuildError("writing " + what + " failed");
}

VolumeSpanStream::VolumeSpanStream(Stream& package, uint64_t base, uint64_t capacity, VolumeOpener openVolume)
    : volumes_{&package}, base_(base), capacity_(capacity), openVolume_(std::move(openVolume)) {}

Stream* VolumeSpanStream::Volume(size_t index) {
  while (volumes_.size() <= index) {
    const int number = static_cast<int>(volumes_.size()) + 1;
    Stream* volume = openVolume_ ? openVolume_(number, error_) : nullptr;
    if (!volume) {
      // The opener's own message is kept in preference to this general one.
      if (error_.empty()) error_ = "no place to write continuation volume " + std::to_string(number);
      return nullptr;
    }
    volumes_.push_back(volume);
  }
  return volumes_[index];
}

size_t VolumeSpanStream::Write(const void* buffer, size_t count) {
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  size_t written = 0;
  while (written < count) {
    // With a capacity of 100, 80 bytes at position 250 become 50 at offset 50 of volume 3 and 30
    // at the start of volume 4.
    const uint64_t index = position_ / capacity_, offset = position_ % capacity_;
    Stream* volume = Volume(static_cast<size_t>(index));
    if (!volume || !volume->Seek(index == 0 ? base_ + offset : offset)) break;
    const size_t piece = static_cast<size_t>(std::min<uint64_t>(count - written, capacity_ - offset));
    const size_t n = volume->Write(bytes + written, piece);
    written += n;
    position_ += n;
    size_ = std::max(size_, position_);
    if (n < piece) {
      if (error_.empty()) error_ = "writing volume " + std::to_string(index + 1) + " failed";
      break;
    }
  }
  return written;
}

}  // namespace setup::builder
