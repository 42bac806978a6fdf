#include "install/file_writer_thread_win.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <utility>

#include "base/file_system_win.h"

namespace setup {
namespace {

// Sixteen buffers of 64 KiB (1 MiB) in flight. Small files share a buffer, so the decoder can
// run hundreds of them ahead while the thread creates the files before them; the job limit
// only bounds the bookkeeping.
constexpr size_t kBufferSize = 64 * 1024;
constexpr size_t kBufferCount = 16;
constexpr size_t kMaxJobs = 3 * 512;  // a small file's three steps, for 512 files
constexpr auto kPumpInterval = std::chrono::milliseconds(10);

using Clock = std::chrono::steady_clock;

}  // namespace

FileWriterThread::FileWriterThread(Pump pump) : pump_(std::move(pump)), buffers_(kBufferCount) {
  for (Buffer& buffer : buffers_) {
    buffer.bytes = std::make_unique<uint8_t[]>(kBufferSize);
    freeBuffers_.push_back(&buffer);
  }
  try {
    thread_ = std::thread([this] { Work(); });
  } catch (const std::system_error&) {
    // Without a thread of its own every step runs at once, in the caller's thread.
  }
}

FileWriterThread::~FileWriterThread() { Abandon(); }

void FileWriterThread::RunTimed(const Job& job) {
  const auto start = Clock::now();
  job();
  writerBusy_ += Clock::now() - start;
}

void FileWriterThread::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    while (!stopping_ && jobs_.empty()) jobPosted_.Wait(lock);
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    working_ = true;
    lock.unlock();
    RunTimed(job);
    lock.lock();
    working_ = false;
    jobDone_.NotifyAll();
  }
}

void FileWriterThread::WaitWhile(std::unique_lock<SlimLock>& lock, const std::function<bool()>& busy) {
  if (stopping_ || !busy()) return;
  const auto start = Clock::now();
  auto pumpAt = start + kPumpInterval;
  while (!stopping_ && busy()) {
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
  callerWaited_ += Clock::now() - start;
}

void FileWriterThread::Post(Job job) {
  if (!thread_.joinable()) {
    if (!stopping_) RunTimed(job);
    return;
  }
  std::unique_lock lock(mutex_);
  WaitWhile(lock, [this] { return jobs_.size() >= kMaxJobs; });
  if (stopping_) return;
  jobs_.push_back(std::move(job));
  jobPosted_.NotifyOne();
}

void FileWriterThread::Release(Buffer* buffer) {
  const std::lock_guard lock(mutex_);
  if (--buffer->holds == 0) {
    freeBuffers_.push_back(buffer);
    jobDone_.NotifyAll();
  }
}

// Hands the bytes of the current file written since the last hand-over to the thread; the
// buffer stays with Write until it is full, for the next file's bytes.
void FileWriterThread::PostFilledPart() {
  if (!filling_ || filled_ == posted_) return;
  Buffer* const buffer = filling_;
  {
    const std::lock_guard lock(mutex_);
    ++buffer->holds;
  }
  const uint8_t* const bytes = buffer->bytes.get() + posted_;
  const auto size = static_cast<uint32_t>(filled_ - posted_);
  posted_ = filled_;
  Post([this, buffer, bytes, size] {
    current_->Write(bytes, size);
    Release(buffer);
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
      filling_->holds = 1;
      filled_ = posted_ = 0;
    }
    const size_t piece = std::min(size, kBufferSize - filled_);
    std::memcpy(filling_->bytes.get() + filled_, bytes, piece);
    filled_ += piece;
    bytes += piece;
    size -= piece;
    if (filled_ == kBufferSize) {
      PostFilledPart();
      Release(std::exchange(filling_, nullptr));
    }
  }
}

void FileWriterThread::End(Finish finish) {
  PostFilledPart();
  Post([this, finish = std::move(finish)] {
    finish(*current_);
    current_.reset();
  });
}

void FileWriterThread::DiscardCurrent() {
  filled_ = posted_;  // the file's bytes not handed over yet are dropped where they lie
  Post([this] { current_.reset(); });
  WaitUntilDone();
}

void FileWriterThread::WaitUntilDone() {
  std::unique_lock lock(mutex_);
  WaitWhile(lock, [this] { return working_ || !jobs_.empty(); });
}

FileWriterThread::Activity FileWriterThread::Times() {
  const std::lock_guard lock(mutex_);
  return Activity{Clock::now() - started_, writerBusy_, callerWaited_};
}

void FileWriterThread::Abandon() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  jobPosted_.NotifyAll();
  if (thread_.joinable()) thread_.join();
  current_.reset();
}

}  // namespace setup
