#include "file_block_pool.h"

#include <algorithm>

#include "block_writer.h"

namespace setup::builder {
namespace {

constexpr int64_t kCountSize = 4;
constexpr uint64_t kLargestBlockInMemory = 4u << 20;
// How far, in source bytes, the workers may run ahead of the block being written: enough to
// keep every core busy past a large file, and a bound on the blocks waiting in memory. One
// file per worker is always allowed, however large.
constexpr uint64_t kMostBytesAhead = 64u << 20;

CompressedFile CompressFile(const PackageProject& project, const ResolvedFile& file,
                            const std::function<void(uint64_t)>& progress) {
  FileContentSource source(file);
  BlockCompression compression = project.fileDataCompression;
  compression.inputSize = kCountSize + file.size;
  CompressedFile result;
  if (file.size <= kLargestBlockInMemory)
    result.memory = std::make_unique<MemoryStream>();
  else
    result.scratch = std::make_unique<ScratchFile>();
  result.written = WriteBlock(
      result.Block(),
      [&](uint8_t* buffer, size_t count) {
        const size_t n = source.Read(buffer, count);
        if (n > 0 && progress) progress(n);
        return n;
      },
      compression);
  result.error = source.Error();
  result.contentCrc = source.ContentCrc();
  return result;
}

}  // namespace

FileBlockPool::FileBlockPool(const PackageProject& project, const std::vector<ResolvedFile>& files,
                             std::function<void(uint64_t)> progress)
    : project_(project),
      files_(files),
      progress_(std::move(progress)),
      workerCount_(std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), files.size())),
      slots_(files.size()) {
  try {
    for (size_t i = 0; i < workerCount_; ++i) workers_.emplace_back([this] { Work(); });
  } catch (...) {
    Stop();
    throw;
  }
}

FileBlockPool::~FileBlockPool() { Stop(); }

void FileBlockPool::Stop() {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    stopping_ = true;
  }
  room_.notify_all();
  for (std::thread& worker : workers_)
    if (worker.joinable()) worker.join();
}

CompressedFile FileBlockPool::Next() {
  std::unique_lock<std::mutex> hold(lock_);
  Slot& slot = slots_.at(taken_);
  finished_.wait(hold, [&] { return slot.block || slot.failure; });
  ahead_ -= files_[taken_].size;
  ++taken_;
  room_.notify_all();
  if (slot.failure) std::rethrow_exception(slot.failure);
  CompressedFile block = std::move(*slot.block);
  slot.block.reset();
  return block;
}

void FileBlockPool::Work() {
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    room_.wait(hold, [&] {
      return stopping_ || claimed_ == files_.size() || claimed_ - taken_ < workerCount_ ||
             ahead_ + files_[claimed_].size <= kMostBytesAhead;
    });
    if (stopping_ || claimed_ == files_.size()) return;
    const size_t index = claimed_++;
    ahead_ += files_[index].size;
    hold.unlock();
    Slot filled;
    try {
      filled.block = CompressFile(project_, files_[index],
                                  progress_ ? [this](uint64_t n) { Progress(n); } : std::function<void(uint64_t)>());
    } catch (...) {
      filled.failure = std::current_exception();
    }
    hold.lock();
    slots_[index] = std::move(filled);
    finished_.notify_all();
  }
}

void FileBlockPool::Progress(uint64_t bytes) {
  const std::lock_guard<std::mutex> hold(progressLock_);
  progress_(bytes);
}

}  // namespace setup::builder
