#pragma once
// The per-file layout's blocks, compressed on every core and handed out in file order. The
// workers run ahead of the file being written, so one large file that takes long does not
// hold the other cores idle until it is done.

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/stream.h"
#include "file_source.h"
#include "package_project.h"
#include "scratch_file.h"

namespace setup::builder {

// One file's block: a small one in memory, a large one in a scratch file, so that no large
// file is held in memory.
struct CompressedFile {
  std::unique_ptr<MemoryStream> memory;
  std::unique_ptr<ScratchFile> scratch;
  uint32_t contentCrc = 0;
  std::string error;  // the source's, when it could not be read
  bool written = false;

  Stream& Block() { return memory ? static_cast<Stream&>(*memory) : scratch->Stream(); }
};

class FileBlockPool {
 public:
  // `progress`, when set, is called from the workers, one call at a time.
  FileBlockPool(const PackageProject& project, const std::vector<ResolvedFile>& files,
                std::function<void(uint64_t)> progress);
  // Stops the workers, finished or not.
  ~FileBlockPool();
  FileBlockPool(const FileBlockPool&) = delete;
  FileBlockPool& operator=(const FileBlockPool&) = delete;

  // The next file's block, waiting for it; rethrows what a worker threw for that file.
  CompressedFile Next();

 private:
  struct Slot {
    std::optional<CompressedFile> block;
    std::exception_ptr failure;
  };

  void Work();
  void Stop();
  void Progress(uint64_t bytes);

  const PackageProject& project_;
  const std::vector<ResolvedFile>& files_;
  std::function<void(uint64_t)> progress_;
  std::mutex progressLock_;
  const size_t workerCount_;

  std::mutex lock_;
  std::condition_variable finished_;  // a slot was filled
  std::condition_variable room_;      // the writer took a block
  std::vector<Slot> slots_;
  size_t claimed_ = 0;  // files handed to a worker
  size_t taken_ = 0;    // blocks handed out by Next
  uint64_t ahead_ = 0;  // source bytes of the files claimed and not yet taken
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace setup::builder
