#pragma once
// The files of a project as they are packed: checked up front (present, small enough, time
// stamp known) and then read piece by piece, so no file is held in memory whole.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/stream.h"
#include "package_project.h"

namespace setup::builder {

// A file's content in the package is an i32 count and the bytes, so this is its limit.
inline constexpr uint64_t kMaxFileSize = INT32_MAX;

struct ResolvedFile {
  const FileDefinition* definition;
  std::string label;  // "files[i]", for messages
  uint64_t size;
  int64_t fileTime;
};

// Throws BuildError naming the file when a source is missing, unreadable or too large.
std::vector<ResolvedFile> ResolveFiles(const PackageProject& project);

// The FileEntries record of a resolved file.
Record FileRecord(const ResolvedFile& file);

// Delivers one file's packed content: the 4-byte count, then the bytes. A source that can no
// longer be read or changed its size since it was resolved sets Error() and ends early.
class FileContentSource {
 public:
  explicit FileContentSource(const ResolvedFile& file) : file_(file) {}
  size_t Read(uint8_t* buffer, size_t count);
  const std::string& Error() const { return error_; }
  // CRC-32 of the file bytes delivered so far (the count not included).
  uint32_t ContentCrc() const { return contentCrc_; }

 private:
  size_t ReadData(uint8_t* buffer, size_t count);

  const ResolvedFile& file_;
  std::unique_ptr<FileStream> stream_;
  uint64_t delivered_ = 0;  // count bytes included
  uint32_t contentCrc_ = 0;
  std::string error_;
};

}  // namespace setup::builder
