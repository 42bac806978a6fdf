#pragma once
// Writes destination files on a thread of its own, one after the other in the order they were
// handed over, so the file data is decoded while Windows creates, writes and closes the files
// before it. Only a few buffers of bytes are ever in flight, shared by consecutive small files:
// memory stays flat whatever the sizes. Every call that waits for the thread runs `pump` at
// least every 10 ms meanwhile.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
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

  // Starts the next file; `folder`, unless empty, is made first (every missing level).
  void Begin(const std::string& folder, const std::string& destination, DestinationAction action);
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
  using Job = std::function<void()>;
  struct Buffer {
    std::unique_ptr<uint8_t[]> bytes;
    int holds = 0;  // the filling side's, and one for every posted piece not yet written
  };

  void Post(Job job);
  void RunTimed(const Job& job);
  void PostFilledPart();
  void Release(Buffer* buffer);
  void WaitWhile(std::unique_lock<SlimLock>& lock, const std::function<bool()>& busy);
  void Work();

  Pump pump_;
  SlimLock mutex_;
  ConditionVariable jobPosted_;
  ConditionVariable jobDone_;
  std::deque<Job> jobs_;
  bool working_ = false;  // a job was taken and is not done yet
  bool stopping_ = false;
  std::vector<Buffer> buffers_;
  std::vector<Buffer*> freeBuffers_;
  Buffer* filling_ = nullptr;  // the buffer Write fills
  size_t filled_ = 0;
  size_t posted_ = 0;                         // the bytes of `filling_` already handed to the thread
  std::unique_ptr<DestinationFile> current_;  // the thread's, and Abandon's once it has ended
  const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  Duration writerBusy_{};  // the thread's
  Duration callerWaited_{};
  std::thread thread_;
};

}  // namespace setup
