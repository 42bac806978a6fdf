/*
 * Turns the steps of writing files into jobs that one worker thread runs in order. For each file
 * the caller goes through Begin, Write and End; Write collects bytes in pooled buffers and posts a
 * buffer when it is full. The queue, the free buffers and the two state flags are shared under
 * mutex_, while filling_ and filled_ stay with the caller. A full queue or an empty pool makes the
 * caller wait and pump, and Abandon drops the jobs not yet started.
 */
#include "install/file_writer_thread_win.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <system_error>
#include <utility>

#include "base/file_system_win.h"

namespace setup {
namespace {

// Most files fit in one buffer; sixteen of them (1 MiB) let a run of small files pile up while
// the thread creates the files before them.
constexpr size_t kBufferSize = 64 * 1024;
constexpr size_t kBufferCount = 16;
constexpr size_t kMaxJobs = 3 * kBufferCount;  // a small file's three steps for every buffer
constexpr auto kPumpInterval = std::chrono::milliseconds(10);

}  // namespace

FileWriterThread::FileWriterThread(Pump pump) : pump_(std::move(pump)) {
  for (size_t i = 0; i < kBufferCount; ++i) {
    buffers_.push_back(std::make_unique<uint8_t[]>(kBufferSize));
    freeBuffers_.push_back(buffers_.back().get());
  }
  try {
    thread_ = std::thread([this] { Work(); });
  } catch (const std::system_error&) {
    // Without a thread of its own every step runs at once, in the caller's thread.
  }
}

FileWriterThread::~FileWriterThread() { Abandon(); }

void FileWriterThread::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    while (!stopping_ && jobs_.empty()) jobPosted_.Wait(lock);
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set under the same lock as the pop, so WaitUntilDone cannot take an empty queue for finished
    // work. The job then runs unlocked, because a buffer's job locks mutex_ itself.
    working_ = true;
    lock.unlock();
    job();
    lock.lock();
    working_ = false;
    jobDone_.NotifyAll();
  }
}

void FileWriterThread::WaitWhile(std::unique_lock<SlimLock>& lock, const std::function<bool()>& busy) {
  using Clock = std::chrono::steady_clock;
  auto pumpAt = Clock::now() + kPumpInterval;
  while (!stopping_ && busy()) {
    // Rounded up, so 0.3 ms left waits 1 ms instead of pumping early. pumpAt stays fixed across
    // wake-ups: one after 4 ms leaves a wait of 6, and frequent notifications cannot put the pump
    // off.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(pumpAt - Clock::now());
    if (left.count() > 0) {
      jobDone_.Wait(lock, static_cast<DWORD>(left.count()));
      continue;
    }
    // The pump may end the process, whose end abandons this thread: never while holding the lock.
    lock.unlock();
    pump_();
    lock.lock();
    pumpAt = Clock::now() + kPumpInterval;
  }
}

void FileWriterThread::Post(Job job) {
  if (!thread_.joinable()) {
    // Also reached after Abandon has joined the thread; stopping_ then drops the job.
    if (!stopping_) job();
    return;
  }
  std::unique_lock lock(mutex_);
  WaitWhile(lock, [this] { return jobs_.size() >= kMaxJobs; });
  if (stopping_) return;
  jobs_.push_back(std::move(job));
  jobPosted_.NotifyOne();
}

void FileWriterThread::PostFilledBuffer() {
  uint8_t* const buffer = std::exchange(filling_, nullptr);
  const size_t size = std::exchange(filled_, 0);
  Post([this, buffer, size] {
    current_->Write(buffer, static_cast<uint32_t>(size));
    const std::lock_guard lock(mutex_);
    // Needs no notification here: Work signals jobDone_ after the job, which wakes a Write waiting
    // for a buffer.
    freeBuffers_.push_back(buffer);
  });
}

void FileWriterThread::Begin(const std::string& folder, const std::string& destination, DestinationAction action) {
  Post([this, folder, destination, action] {
    if (!folder.empty()) CreateFolderChain(folder);
    current_ = std::make_unique<DestinationFile>(destination, action);
  });
}

void FileWriterThread::Write(const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    if (!filling_) {
      std::unique_lock lock(mutex_);
      WaitWhile(lock, [this] { return freeBuffers_.empty(); });
      if (stopping_) return;
      filling_ = freeBuffers_.back();
      freeBuffers_.pop_back();
    }
    // With an empty buffer, 100,000 bytes post one of 65,536 and leave 34,464 for the next Write
    // or End.
    const size_t piece = std::min(size, kBufferSize - filled_);
    std::memcpy(filling_ + filled_, bytes, piece);
    filled_ += piece;
    bytes += piece;
    size -= piece;
    if (filled_ == kBufferSize) PostFilledBuffer();
  }
}

void FileWriterThread::End(Finish finish) {
  // The partly filled buffer goes ahead of the finish, which must see the whole file. An empty
  // file has none, yet Begin has still created it.
  if (filling_) PostFilledBuffer();
  Post([this, finish = std::move(finish)] {
    finish(*current_);
    current_.reset();
  });
}

void FileWriterThread::DiscardCurrent() {
  if (filling_) {
    const std::lock_guard lock(mutex_);
    freeBuffers_.push_back(std::exchange(filling_, nullptr));
    filled_ = 0;
  }
  // Queued behind the file's earlier steps; destroying the uncommitted file removes it.
  Post([this] { current_.reset(); });
  WaitUntilDone();
}

void FileWriterThread::WaitUntilDone() {
  std::unique_lock lock(mutex_);
  WaitWhile(lock, [this] { return working_ || !jobs_.empty(); });
}

void FileWriterThread::Abandon() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  jobPosted_.NotifyAll();
  // Joined before current_ is touched, as a running job may still be using it.
  if (thread_.joinable()) thread_.join();
  current_.reset();
}

}  // namespace setup
