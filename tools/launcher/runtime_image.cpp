#include "runtime_image.h"

#include "base/page_memory.h"
#include "base/win_handles.h"
#include "package/runtime_payload.h"
#include "read_at.h"

namespace launcher {
namespace {

class Pages {
 public:
  explicit Pages(size_t size) : data_(static_cast<uint8_t*>(setup::AllocatePages(size))), size_(size) {}
  ~Pages() { setup::FreePages(data_, size_); }
  Pages(const Pages&) = delete;
  Pages& operator=(const Pages&) = delete;
  uint8_t* Data() const { return data_; }
  uint8_t* Release() {
    uint8_t* data = data_;
    data_ = nullptr;
    return data;
  }

 private:
  uint8_t* data_;
  size_t size_;
};

}  // namespace

RuntimeImage::~RuntimeImage() { setup::FreePages(image_, size_); }

bool RuntimeImage::Decode(HANDLE file, uint64_t payloadOffset, uint64_t payloadLength) {
  uint8_t headerBytes[setup::kRuntimePayloadHeaderSize];
  setup::RuntimePayloadHeader header;
  if (!ReadAt(file, payloadOffset, headerBytes, sizeof headerBytes) ||
      !setup::DecodeRuntimePayloadHeader(headerBytes, payloadLength, header))
    return false;
  const Pages stream(header.StreamLength > 0 ? header.StreamLength : 1);
  Pages image(header.ImageSize);
  if (!stream.Data() || !image.Data() ||
      !ReadAt(file, payloadOffset + sizeof headerBytes, stream.Data(), header.StreamLength))
    return false;
  if (!setup::DecodeRuntimeImage(header, stream.Data(), image.Data())) return false;
  setup::FreePages(image_, size_);
  image_ = image.Release();
  size_ = header.ImageSize;
  return true;
}

bool RuntimeImage::WriteTo(const char* path) const {
  bool written = false;
  {
    const setup::UniqueHandle target(
        CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!target) return false;
    DWORD count = 0;
    written = image_ && WriteFile(target.Get(), image_, size_, &count, nullptr) && count == size_;
  }
  if (!written) DeleteFileA(path);
  return written;
}

}  // namespace launcher
