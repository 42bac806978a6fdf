#pragma once
// Writes destination files on a thread of its own, one after the other in the order they were
// handed over, so the file data is decoded while Windows creates, writes and closes the files
// before it. Only a few buffers of bytes are ever in flight, shared by consecutive small files:
// memory stays flat whatever the sizes. Every call that waits for the thread runs `pump` at
// least every 10 ms meanwhile.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/win_sync.h"
#include "install/destination_file_win.h"

namespace setup {

class FileWriterThread {
 public:
  using Pump = std::function<void()>;
  // Runs on the thread once every byte of the file has been written: commits it (or not).
  using Finish = std::function<void(DestinationFile& file)>;
  using Duration = std::chrono::steady_clock::duration;

  // Where the time went since construction, so a run log can tell which side held the other up.
  struct Activity {
    Duration elapsed{};
    Duration writerBusy{};    // the thread inside a step; the rest of `elapsed` it waited for work
    Duration callerWaited{};  // the handing-over thread waiting for the writer (pumping meanwhile)
  };

  explicit FileWriterThread(Pump pump);
  // Abandons whatever was not done yet.
  ~FileWriterThread();
  FileWriterThread(const FileWriterThread&) = delete;
  FileWriterThread& operator=(const FileWriterThread&) = delete;

  // Starts the next file; `folder`, unless empty, is made first (every missing level) and, with
  // `sweepFolder`, rid of the staged files a killed run left there.
  void Begin(const std::string& folder, const std::string& destination, DestinationAction action,
             bool sweepFolder = true);
  void Write(const void* data, size_t size);
  void End(Finish finish);
  // Removes the file begun last and not ended, once the thread has reached it; returns when
  // the thread has nothing left to do.
  void DiscardCurrent();
  void WaitUntilDone();
  // Stops after the step under way and removes the file under way, completed or not, unless
  // its Finish has run. Safe from the end of the process, also while a call here waits.
  void Abandon();
  // Call once the thread has nothing left to do.
  Activity Times();

 private:
  struct Buffer {
    std::unique_ptr<uint8_t[]> bytes;
    int holds = 0;  // the filling side's, and one for every posted piece not yet written
  };
  struct Opening {
    std::string folder;
    std::string destination;
    DestinationAction action;
    bool sweepFolder;
  };
  // What the thread does next for the current file, in this order; a small file is one job.
  struct Job {
    std::optional<Opening> open;
    Buffer* buffer = nullptr;  // with the bytes to write from it
    const uint8_t* bytes = nullptr;
    uint32_t size = 0;
    Finish finish;         // the file ends: committed by this
    bool discard = false;  // the file ends: removed
  };

  void Post(Job job);
  void Run(Job& job);
  void RunTimed(Job& job);
  // The current file's opening and its bytes not handed over yet, as one job.
  Job TakePending();
  void Release(Buffer* buffer);
  void WaitWhile(std::unique_lock<SlimLock>& lock, const std::function<bool()>& busy);
  void Work();

  Pump pump_;
  SlimLock mutex_;
  ConditionVariable jobPosted_;
  ConditionVariable jobDone_;
  std::deque<Job> jobs_;
  size_t unfinished_ = 0;  // jobs posted and not done
  std::atomic<bool> stopping_ = false;
  bool callerWaiting_ = false;  // wake-ups are sent only then
  std::vector<Buffer> buffers_;
  std::vector<Buffer*> freeBuffers_;
  std::optional<Opening> opening_;  // the file begun and not handed to the thread yet
  Buffer* filling_ = nullptr;       // the buffer Write fills
  size_t filled_ = 0;
  size_t posted_ = 0;                         // the bytes of `filling_` already handed to the thread
  std::unique_ptr<DestinationFile> current_;  // the thread's, and Abandon's once it has ended
  const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  Duration writerBusy_{};  // the thread's
  Duration callerWaited_{};
  std::thread thread_;
};

}  // namespace setup
