#include "file_source.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "base/little_endian.h"
#include "compress/crc32.h"
#include "file_time.h"
#include "package/record_fields.h"

namespace setup::builder {
namespace {

constexpr size_t kCountSize = 4;

uint64_t SourceSize(const FileDefinition& file, const std::string& label) {
  if (file.bytes) return file.bytes->size();
  std::error_code error;
  // With an error code the test returns false instead of throwing, so a folder or an inaccessible
  // path ends here as well.
  if (!std::filesystem::is_regular_file(file.sourcePath, error))
    throw BuildError(label + ".source: missing source file '" + file.sourcePath + "'");
  const uint64_t size = std::filesystem::file_size(file.sourcePath, error);
  if (error) throw BuildError(label + ".source: cannot read the size of '" + file.sourcePath + "'");
  return size;
}

}  // namespace

std::vector<ResolvedFile> ResolveFiles(const PackageProject& project) {
  std::vector<ResolvedFile> resolved;
  resolved.reserve(project.files.size());
  for (size_t i = 0; i < project.files.size(); ++i) {
    const FileDefinition& file = project.files[i];
    const std::string label = "files[" + std::to_string(i) + "]";
    const uint64_t size = SourceSize(file, label);
    if (size > kMaxFileSize)
      throw BuildError(label + ".source: " + std::to_string(size) + " bytes; a packed file holds at most " +
                       std::to_string(kMaxFileSize) + " bytes");
    std::optional<int64_t> time = file.fileTime;
    if (!time) {
      time = file.bytes ? FileTimeFromSystemTime(std::chrono::system_clock::now()) : FileTimeOfPath(file.sourcePath);
      if (!time) throw BuildError(label + ".source: cannot read the modification time of '" + file.sourcePath + "'");
      if (project.latestFileTime) time = std::min(*time, *project.latestFileTime);
    }
    resolved.push_back({&file, label, size, *time});
  }
  return resolved;
}

Record FileRecord(const ResolvedFile& file) {
  const FileDefinition& d = *file.definition;
  Record entry(record::FileEntries);
  entry[field::file::Destination] = d.destination;
  entry[field::file::ExistingFileMode] = std::to_string(d.existingFileMode);
  entry[field::file::FileTime] = std::to_string(file.fileTime);
  entry[field::file::RecordForUninstall] = d.record ? "1" : "0";
  return entry;
}

// The count may be split over calls: with a 3-byte buffer, the first call returns three count
// bytes, the second the fourth and up to two data bytes.
size_t FileContentSource::Read(uint8_t* buffer, size_t count) {
  uint8_t countBytes[kCountSize];
  WriteLittleEndian(countBytes, static_cast<uint32_t>(file_.size));
  size_t n = 0;
  while (n < count && delivered_ < kCountSize) buffer[n++] = countBytes[delivered_++];
  if (n < count && error_.empty()) n += ReadData(buffer + n, count - n);
  return n;
}

// Needs the whole count delivered already, otherwise the subtraction would wrap around.
size_t FileContentSource::ReadData(uint8_t* buffer, size_t count) {
  const uint64_t done = delivered_ - kCountSize;
  // An empty file gives 0 here and is never opened.
  const size_t want = static_cast<size_t>(std::min<uint64_t>(count, file_.size - done));
  if (want == 0) return 0;
  const FileDefinition& d = *file_.definition;
  size_t got;
  if (d.bytes) {
    std::memcpy(buffer, d.bytes->data() + done, want);
    got = want;
  } else {
    if (!stream_) stream_ = FileStream::Open(d.sourcePath, FileStream::Mode::Read);
    got = stream_ ? stream_->Read(buffer, want) : 0;
    // A grown file would pack only a prefix without notice; a shrunk one cannot be packed.
    const bool ended = done + got == file_.size;
    // If 10 bytes were resolved, a file now holding 8 fails the first test and one holding 12 the
    // second. A failed open gives got 0, so stream_ is not dereferenced.
    if (got < want || (ended && stream_->Size() != file_.size)) {
      error_ = file_.label + ".source: '" + d.sourcePath + "' could not be read completely or changed while packing";
      return 0;
    }
  }
  delivered_ += got;
  contentCrc_ = Crc32(buffer, got, contentCrc_);
  return got;
}

}  // namespace setup::builder
