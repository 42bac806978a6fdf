/*
 * Implements the stream interface over a byte vector and over a C file. Both keep their own
 * position_, which Seek merely sets and which advances by the bytes really moved. FileStream
 * applies that position to the C file before each transfer, so Size may move the file pointer
 * without disturbing callers. The whole-file helpers at the end open a FileStream for a single
 * transfer.
 */
#include "base/stream.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace setup {
namespace {

int SeekTo(std::FILE* file, uint64_t position) {
#ifdef _WIN32
  return _fseeki64(file, static_cast<__int64>(position), SEEK_SET);
#else
  return fseeko(file, static_cast<off_t>(position), SEEK_SET);
#endif
}

int SeekToEnd(std::FILE* file) {
#ifdef _WIN32
  return _fseeki64(file, 0, SEEK_END);
#else
  return fseeko(file, 0, SEEK_END);
#endif
}

// Exclusive creation: fopen has no portable mode for it.
std::FILE* OpenNew(const std::string& path) {
#ifdef _WIN32
  const int fd = _open(path.c_str(), _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) return nullptr;
  std::FILE* file = _fdopen(fd, "w+b");
  if (!file) _close(fd);
#else
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return nullptr;
  std::FILE* file = fdopen(fd, "w+b");
  if (!file) close(fd);
#endif
  return file;
}

uint64_t Tell(std::FILE* file) {
#ifdef _WIN32
  return static_cast<uint64_t>(_ftelli64(file));
#else
  return static_cast<uint64_t>(ftello(file));
#endif
}

}  // namespace

size_t MemoryStream::Read(void* buffer, size_t count) {
  if (position_ >= data_.size() || count == 0) return 0;
  // With 10 bytes held and position 8, a request for 5 yields 2.
  const size_t n = std::min(count, data_.size() - position_);
  std::memcpy(buffer, data_.data() + position_, n);
  position_ += n;
  return n;
}

size_t MemoryStream::Write(const void* buffer, size_t count) {
  // The sum below must not wrap, or the resize would be skipped and the copy would land outside
  // the buffer.
  if (count == 0 || count > SIZE_MAX - position_) return 0;
  // The resize fills any gap with zeros: 4 bytes held, position 6 and a write of 2 give 8 bytes,
  // with bytes 4 and 5 zero.
  if (position_ + count > data_.size()) data_.resize(position_ + count);
  std::memcpy(data_.data() + position_, buffer, count);
  position_ += count;
  return count;
}

bool MemoryStream::Seek(uint64_t position) {
  if (position > SIZE_MAX) return false;
  position_ = static_cast<size_t>(position);
  return true;
}

std::unique_ptr<FileStream> FileStream::Open(const std::string& path, Mode mode) {
  if (mode == Mode::CreateNew) {
    std::FILE* file = OpenNew(path);
    return file ? std::unique_ptr<FileStream>(new FileStream(file)) : nullptr;
  }
  // Only Create truncates; r+b keeps the content and fails when the file is absent.
  const char* flags = mode == Mode::Read ? "rb" : mode == Mode::Create ? "w+b" : "r+b";
  std::FILE* file = std::fopen(path.c_str(), flags);
  if (!file) return nullptr;
  return std::unique_ptr<FileStream>(new FileStream(file));
}

FileStream::~FileStream() { Close(); }

bool FileStream::Close() {
  if (!file_) return true;
  // The error flag must be read before fclose, after which the FILE may no longer be touched.
  const bool failedBefore = std::ferror(file_) != 0;
  const bool closed = std::fclose(file_) == 0;
  // Clearing the pointer makes a second Close, such as the destructor's, do nothing and return
  // true.
  file_ = nullptr;
  return closed && !failedBefore;
}

size_t FileStream::Read(void* buffer, size_t count) {
  if (!file_ || count == 0) return 0;
  // Switching from writing to reading needs a positioning call in C stdio.
  if (SeekTo(file_, position_) != 0) return 0;
  const size_t n = std::fread(buffer, 1, count, file_);
  position_ += n;
  return n;
}

size_t FileStream::Write(const void* buffer, size_t count) {
  if (!file_ || count == 0) return 0;
  if (SeekTo(file_, position_) != 0) return 0;
  const size_t n = std::fwrite(buffer, 1, count, file_);
  position_ += n;
  return n;
}

bool FileStream::Seek(uint64_t position) {
  if (!file_) return false;
  position_ = position;
  return true;
}

uint64_t FileStream::Size() const {
  if (!file_) return 0;
  // Buffered writes are pushed out first so that the end of the file includes them.
  std::fflush(file_);
  if (SeekToEnd(file_) != 0) return 0;
  const uint64_t size = Tell(file_);
  SeekTo(file_, position_);
  return size;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  auto file = FileStream::Open(path, FileStream::Mode::Read);
  if (!file) return false;
  out.resize(static_cast<size_t>(file->Size()));
  return file->ReadExact(out.data(), out.size());
}

bool WriteWholeFile(const std::string& path, const void* data, size_t size) {
  auto file = FileStream::Open(path, FileStream::Mode::Create);
  if (!file) return false;
  const bool written = size == 0 || file->WriteAll(data, size);
  // Close runs first so that the file is closed even after a failed write, and so that an error
  // surfacing only at the final flush also gives false.
  return file->Close() && written;
}

}  // namespace setup
