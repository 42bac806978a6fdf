#include "match_finder_thread.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "lzma_encoder_handover.h"

namespace setup::builder {
namespace {

constexpr UInt32 kLongestMatch = 273;  // the LZMA format's
// Lengths rise from 2 to the longest: at most that many (length, distance) pairs at a position.
constexpr size_t kMostMatchWords = 2 * kLongestMatch;

// What the finder found for a run of positions, and the input it read while it did. Each
// position's record: the bytes available from there on (what the encoder's own finder would
// say there), the number of match words, then the words. The end of the input is a record of
// no bytes and no matches.
struct FoundChunk {
  static constexpr size_t kWords = 1 << 16;
  std::unique_ptr<UInt32[]> words = std::make_unique_for_overwrite<UInt32[]>(kWords);
  size_t used = 0;
  std::vector<Byte> input;
  bool last = false;
};

class MatchFinderThread {
 public:
  MatchFinderThread(ISeqInStream& in, ISzAlloc& allocBig) : in_(in), allocBig_(allocBig) {
    MatchFinder_Construct(&finder_);
  }
  ~MatchFinderThread() {
    Stop();
    MatchFinder_Free(&finder_, &allocBig_);
  }
  MatchFinderThread(const MatchFinderThread&) = delete;
  MatchFinderThread& operator=(const MatchFinderThread&) = delete;

  static const IMatchFinder kEncoderSide;

  ISeqInStream* Input() { return &tee_.vtable; }
  CMatchFinder* Handover() { return &finder_; }
  bool Failed() const { return readFailed_ || finderFailed_; }

  void Stop() {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      stopped_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  // The finder's reads, copied for the encoder's side, which keeps a window of its own.
  struct Tee {
    ISeqInStream vtable;
    MatchFinderThread* owner;
  };
  static SRes ReadAndKeep(void* p, void* buffer, size_t* size) {
    MatchFinderThread& self = *static_cast<Tee*>(p)->owner;
    if (self.in_.Read(&self.in_, buffer, size) != SZ_OK) {
      self.readFailed_ = true;
      *size = 0;
    }
    const Byte* bytes = static_cast<const Byte*>(buffer);
    self.read_.insert(self.read_.end(), bytes, bytes + *size);
    return SZ_OK;
  }

  // --- the finder's thread

  void Find() {
    try {
      finderSide_.Init(&finder_);
      auto chunk = std::make_unique<FoundChunk>();
      for (;;) {
        if (chunk->used + 2 + kMostMatchWords > FoundChunk::kWords) {
          if (!Deliver(std::move(chunk))) return;
          chunk = std::make_unique<FoundChunk>();
        }
        UInt32* record = chunk->words.get() + chunk->used;
        record[0] = finderSide_.GetNumAvailableBytes(&finder_);
        record[1] = record[0] == 0 ? 0 : finderSide_.GetMatches(&finder_, record + 2);
        chunk->used += 2 + record[1];
        if (record[0] == 0) break;
      }
      chunk->last = true;
      Deliver(std::move(chunk));
    } catch (...) {
      {
        const std::lock_guard<std::mutex> hold(lock_);
        finderFailed_ = true;
      }
      changed_.notify_all();
    }
  }

  bool Deliver(std::unique_ptr<FoundChunk> chunk) {
    chunk->input.swap(read_);
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [&] { return stopped_ || ready_.size() < kChunksAhead; });
    if (stopped_) return false;
    ready_.push_back(std::move(chunk));
    hold.unlock();
    changed_.notify_all();
    return true;
  }

  // --- the encoder's side

  static MatchFinderThread& Self(void* object) { return *static_cast<MatchFinderThread*>(object); }

  static void Init(void* object) {
    MatchFinderThread& self = Self(object);
    MatchFinder_CreateVTable(&self.finder_, &self.finderSide_);
    self.thread_ = std::thread([&self] { self.Find(); });
    self.TakeChunk();
  }
  static Byte GetIndexByte(void* object, Int32 index) { return Self(object).Current()[index]; }
  static UInt32 GetNumAvailableBytes(void* object) { return Self(object).Record()[0]; }
  static const Byte* GetPointerToCurrentPos(void* object) { return Self(object).Current(); }
  static UInt32 GetMatches(void* object, UInt32* distances) {
    MatchFinderThread& self = Self(object);
    const UInt32* record = self.Record();
    const UInt32 count = record[1];
    std::memcpy(distances, record + 2, count * sizeof(UInt32));
    self.Advance();  // may free the record's chunk
    return count;
  }
  static void Skip(void* object, UInt32 count) {
    while (count-- > 0) Self(object).Advance();
  }

  const UInt32* Record() const { return chunk_ ? chunk_->words.get() + at_ : kEnd; }
  const Byte* Current() const { return window_.data() + (position_ - windowStart_); }

  void Advance() {
    const UInt32* record = Record();
    if (record[0] == 0) return;
    at_ += 2 + record[1];
    ++position_;
    if (at_ == chunk_->used) TakeChunk();
  }

  void TakeChunk() {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [&] { return !ready_.empty() || finderFailed_; });
    if (ready_.empty()) {
      chunk_.reset();
      return;
    }
    chunk_ = std::move(ready_.front());
    ready_.pop_front();
    hold.unlock();
    changed_.notify_all();
    at_ = 0;
    // The encoder looks back as far as the dictionary and its look-ahead of positions. What
    // lies before is dropped once it is as large as the dictionary, so that moving the rest
    // costs each input byte about one copy.
    const uint64_t keep = uint64_t{finder_.historySize} + (1u << 16);
    if (position_ - windowStart_ > keep + std::max<uint64_t>(finder_.historySize, 1u << 20)) {
      const uint64_t drop = position_ - keep - windowStart_;
      window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(drop));
      windowStart_ += drop;
    }
    window_.insert(window_.end(), chunk_->input.begin(), chunk_->input.end());
  }

  static constexpr size_t kChunksAhead = 16;
  static constexpr UInt32 kEnd[2] = {0, 0};

  ISeqInStream& in_;
  ISzAlloc& allocBig_;
  Tee tee_{{ReadAndKeep}, this};
  CMatchFinder finder_;
  IMatchFinder finderSide_{};
  std::vector<Byte> read_;  // the finder's thread's, until it hands them over with a chunk
  bool readFailed_ = false;

  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<FoundChunk>> ready_;
  bool stopped_ = false;
  bool finderFailed_ = false;
  std::thread thread_;

  std::unique_ptr<FoundChunk> chunk_;
  size_t at_ = 0;
  uint64_t position_ = 0;  // of the encoder's side, in the input
  std::vector<Byte> window_;
  uint64_t windowStart_ = 0;
};

const IMatchFinder MatchFinderThread::kEncoderSide = {
    Init, GetIndexByte, GetNumAvailableBytes, GetPointerToCurrentPos, GetMatches, Skip};

}  // namespace

SRes EncodeWithMatchFinderThread(CLzmaEncHandle encoder, ISeqOutStream* out, ISeqInStream* in, ISzAlloc* alloc,
                                 ISzAlloc* allocBig) {
  MatchFinderThread finder(*in, *allocBig);
  SRes result = LzmaEnc_EncodeWithMatchFinder(encoder, out, finder.Input(), alloc, allocBig,
                                              &MatchFinderThread::kEncoderSide, &finder, finder.Handover());
  finder.Stop();
  if (result == SZ_OK && finder.Failed()) result = SZ_ERROR_READ;
  return result;
}

}  // namespace setup::builder
