#pragma once
// Byte streams over memory and files. Reads report how many bytes really arrived, so every
// reader of package data can tell a short read from a full one.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace setup {

class Stream {
 public:
  virtual ~Stream() = default;
  virtual size_t Read(void* buffer, size_t count) = 0;
  virtual size_t Write(const void* buffer, size_t count) = 0;
  // Positions past the end are allowed; reading there yields nothing, writing there extends.
  virtual bool Seek(uint64_t position) = 0;
  virtual uint64_t Position() const = 0;
  virtual uint64_t Size() const = 0;

  bool ReadExact(void* buffer, size_t count) { return Read(buffer, count) == count; }
  bool WriteAll(const void* buffer, size_t count) { return Write(buffer, count) == count; }
  uint64_t Remaining() const {
    const uint64_t size = Size(), pos = Position();
    return pos < size ? size - pos : 0;
  }
};

class MemoryStream final : public Stream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<uint8_t> data) : data_(std::move(data)) {}

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  bool Seek(uint64_t position) override;
  uint64_t Position() const override { return position_; }
  uint64_t Size() const override { return data_.size(); }

  const std::vector<uint8_t>& Data() const { return data_; }
  std::vector<uint8_t> TakeData() {
    position_ = 0;
    return std::move(data_);
  }

 private:
  std::vector<uint8_t> data_;
  size_t position_ = 0;
};

class FileStream final : public Stream {
 public:
  enum class Mode {
    Read,              // existing file, read only
    Create,            // create or truncate, read and write
    CreateNew,         // a file that did not exist (never one planted there), read and write, owner only
    ReadWriteExisting  // existing file, read and write, content kept
  };
  // Null when the file cannot be opened in that mode.
  static std::unique_ptr<FileStream> Open(const std::string& path, Mode mode);
  ~FileStream() override;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  bool Seek(uint64_t position) override;
  uint64_t Position() const override { return position_; }
  uint64_t Size() const override;
  // Flushes and closes; false when any write of the stream failed, also one whose bytes the C
  // library dropped at an earlier flush (Size, a read) and that the final flush cannot see.
  bool Close();

 private:
  explicit FileStream(std::FILE* file) : file_(file) {}
  std::FILE* file_;
  uint64_t position_ = 0;
};

// Whole-file helpers for small files (tests, builder inputs).
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);
bool WriteWholeFile(const std::string& path, const void* data, size_t size);

}  // namespace setup
