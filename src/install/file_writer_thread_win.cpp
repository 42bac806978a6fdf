#include "install/file_writer_thread_win.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <utility>

#include "base/file_system_win.h"
#include "install/staged_file_win.h"

namespace setup {
namespace {

// Sixteen buffers of 64 KiB (1 MiB) in flight; with eight, files of a few MB made the threads
// wait for each other. Small files share a buffer, so the decoder can run hundreds of them
// ahead while the thread creates the files before them; the job limit only bounds the
// bookkeeping.
constexpr size_t kBufferSize = 64 * 1024;
constexpr size_t kBufferCount = 16;
constexpr size_t kMaxJobs = 1024;
// A full queue is let drain to half before the caller hands over more, and the thread takes
// jobs in batches, so the two threads do not meet at the lock for every file.
constexpr size_t kResumeJobs = kMaxJobs / 2;
constexpr size_t kBatch = 32;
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
  } catch (const std::exception&) {
    // Without a thread of its own every step runs at once, in the caller's thread.
  }
}

FileWriterThread::~FileWriterThread() { Abandon(); }

void FileWriterThread::Run(Job& job) {
  if (job.open) {
    if (!job.open->folder.empty()) {
      CreateFolderChain(job.open->folder);
      if (job.open->sweepFolder) RemoveStaleStagedFiles(job.open->folder);
    }
    current_ = std::make_unique<DestinationFile>(job.open->destination, job.open->action);
  }
  if (job.buffer) {
    current_->Write(job.bytes, job.size);
    Release(job.buffer);
  }
  if (job.finish) job.finish(*current_);
  if (job.finish || job.discard) current_.reset();
}

void FileWriterThread::RunTimed(Job& job) {
  const auto start = Clock::now();
  Run(job);
  writerBusy_ += Clock::now() - start;
}

void FileWriterThread::Work() {
  std::vector<Job> batch;
  std::unique_lock lock(mutex_);
  for (;;) {
    while (!stopping_ && jobs_.empty()) jobPosted_.Wait(lock);
    if (stopping_) return;
    const size_t taken = std::min(jobs_.size(), kBatch);
    batch.assign(std::make_move_iterator(jobs_.begin()), std::make_move_iterator(jobs_.begin() + taken));
    jobs_.erase(jobs_.begin(), jobs_.begin() + taken);
    lock.unlock();
    for (Job& job : batch) {
      if (stopping_) break;
      RunTimed(job);
    }
    batch.clear();
    lock.lock();
    unfinished_ -= taken;
    if (callerWaiting_) jobDone_.NotifyAll();
  }
}

void FileWriterThread::WaitWhile(std::unique_lock<SlimLock>& lock, const std::function<bool()>& busy) {
  if (stopping_ || !busy()) return;
  const auto start = Clock::now();
  auto pumpAt = start + kPumpInterval;
  callerWaiting_ = true;
  while (!stopping_ && busy()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(pumpAt - Clock::now());
    if (left.count() > 0) {
      jobDone_.Wait(lock, static_cast<DWORD>(left.count()));
      continue;
    }
    // The pump may end the run, which leaves through here and abandons this thread: never while
    // holding the lock.
    callerWaiting_ = false;
    lock.unlock();
    pump_();
    lock.lock();
    callerWaiting_ = true;
    pumpAt = Clock::now() + kPumpInterval;
  }
  callerWaiting_ = false;
  callerWaited_ += Clock::now() - start;
}

void FileWriterThread::Post(Job job) {
  if (!thread_.joinable()) {
    if (!stopping_) RunTimed(job);
    return;
  }
  std::unique_lock lock(mutex_);
  if (unfinished_ >= kMaxJobs) WaitWhile(lock, [this] { return unfinished_ > kResumeJobs; });
  if (stopping_) return;
  jobs_.push_back(std::move(job));
  ++unfinished_;
  jobPosted_.NotifyOne();
}

void FileWriterThread::Release(Buffer* buffer) {
  const std::lock_guard lock(mutex_);
  if (--buffer->holds == 0) {
    freeBuffers_.push_back(buffer);
    if (callerWaiting_) jobDone_.NotifyAll();
  }
}

FileWriterThread::Job FileWriterThread::TakePending() {
  Job job;
  job.open = std::exchange(opening_, std::nullopt);
  if (filling_ && filled_ > posted_) {
    {
      const std::lock_guard lock(mutex_);
      ++filling_->holds;
    }
    job.buffer = filling_;
    job.bytes = filling_->bytes.get() + posted_;
    job.size = static_cast<uint32_t>(filled_ - posted_);
    posted_ = filled_;
  }
  return job;
}

void FileWriterThread::Begin(const std::string& folder, const std::string& destination, DestinationAction action,
                             bool sweepFolder) {
  opening_ = Opening{folder, destination, action, sweepFolder};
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
      Post(TakePending());
      Release(std::exchange(filling_, nullptr));
    }
  }
}

void FileWriterThread::End(Finish finish) {
  Job job = TakePending();
  job.finish = std::move(finish);
  Post(std::move(job));
}

void FileWriterThread::DiscardCurrent() {
  // A file the thread has not opened yet is never made; its bytes are dropped where they lie.
  const bool opened = !opening_;
  opening_.reset();
  filled_ = posted_;
  if (opened) {
    Job job;
    job.discard = true;
    Post(std::move(job));
  }
  WaitUntilDone();
}

void FileWriterThread::WaitUntilDone() {
  std::unique_lock lock(mutex_);
  WaitWhile(lock, [this] { return unfinished_ > 0; });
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
  // Joined before current_ is touched, as a running job may still be using it.
  if (thread_.joinable()) thread_.join();
  current_.reset();
}

}  // namespace setup
