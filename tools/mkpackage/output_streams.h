#pragma once
// Streams the package writer writes through. Their failures are remembered rather than
// thrown: they are called from inside the LZMA encoder, which is C code.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/stream.h"

namespace setup::builder {

// Refuses every write that would reach past `limit`; the package format's 2 GiB bound.
class LimitedStream final : public Stream {
 public:
  LimitedStream(Stream& inner, uint64_t limit) : inner_(inner), limit_(limit) {}

  size_t Read(void* buffer, size_t count) override { return inner_.Read(buffer, count); }
  size_t Write(const void* buffer, size_t count) override;
  bool Seek(uint64_t position) override { return inner_.Seek(position); }
  uint64_t Position() const override { return inner_.Position(); }
  uint64_t Size() const override { return inner_.Size(); }
  bool Exceeded() const { return exceeded_; }

 private:
  Stream& inner_;
  uint64_t limit_;
  bool exceeded_ = false;
};

// Throws BuildError for a failed write to the package: too large, or refused by the output.
[[noreturn]] void ThrowWriteFailure(const LimitedStream& package, const std::string& what);

// Opens continuation volume `volumeNumber` (2, 3, ...) for writing; null with `error` set
// when it cannot.
using VolumeOpener = std::function<Stream*(int volumeNumber, std::string& error)>;

// The concatenated file data of the volume layout, seekable so that block headers can be
// written last: bytes [0, capacity) lie in the package from `base` on, every further
// `capacity` bytes in one continuation volume from its offset 0. Write-only.
class VolumeSpanStream final : public Stream {
 public:
  VolumeSpanStream(Stream& package, uint64_t base, uint64_t capacity, VolumeOpener openVolume);

  size_t Read(void*, size_t) override { return 0; }
  size_t Write(const void* buffer, size_t count) override;
  bool Seek(uint64_t position) override {
    position_ = position;
    return true;
  }
  uint64_t Position() const override { return position_; }
  uint64_t Size() const override { return size_; }

  uint64_t PackageBytes() const { return size_ < capacity_ ? size_ : capacity_; }
  int ContinuationVolumes() const { return static_cast<int>(volumes_.size()) - 1; }
  const std::string& Error() const { return error_; }

 private:
  Stream* Volume(size_t index);

  std::vector<Stream*> volumes_;  // [0] is the package
  uint64_t base_;
  uint64_t capacity_;
  VolumeOpener openVolume_;
  uint64_t position_ = 0;
  uint64_t size_ = 0;
  std::string error_;
};

}  // namespace setup::builder
