#pragma once
// A file in the system's temporary folder for bytes that must be written before their place
// in the package is known; removed when the object goes.

#include <memory>
#include <string>

#include "base/stream.h"

namespace setup::builder {

class ScratchFile {
 public:
  // Throws BuildError when no such file can be created.
  ScratchFile();
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  FileStream& Stream() { return *stream_; }

 private:
  std::string path_;
  std::unique_ptr<FileStream> stream_;
};

}  // namespace setup::builder
