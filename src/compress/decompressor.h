#pragma once
// Decompressors pull their input through an operation supplied by the block reader and
// produce exactly the number of bytes asked for, or report that they could not.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include <LzmaDec.h>

namespace setup {

class TCustomDecompressor {
 public:
  // Fills the buffer with up to `count` input bytes; 0 at the end of the input.
  using InputOperation = std::function<size_t(uint8_t* buffer, size_t count)>;

  explicit TCustomDecompressor(InputOperation input) : input_(std::move(input)) {}
  virtual ~TCustomDecompressor() = default;
  TCustomDecompressor(const TCustomDecompressor&) = delete;
  TCustomDecompressor& operator=(const TCustomDecompressor&) = delete;

  // Returns how many bytes were really produced. Fewer than `count` means the stream is
  // damaged or ended early; the decompressor then stays damaged and produces nothing more.
  virtual size_t ReadDecompressed(uint8_t* buffer, size_t count) = 0;
  // The next ReadDecompressed starts a new stream at the current input position.
  virtual void RestartStream() = 0;
  // The next ReadDecompressed starts a new stream taken from `input`; nothing read from the
  // previous input is used.
  virtual void RestartStream(InputOperation input) = 0;
  virtual bool Damaged() const = 0;
  // True when the stream ends right behind the bytes produced so far: its input is used up
  // and the decoder stands where a finished stream leaves it. It may take further input to
  // find out; a stream that goes on is to be read no further.
  virtual bool AtStreamEnd() = 0;

 protected:
  size_t ReadInput(uint8_t* buffer, size_t count) { return input_(buffer, count); }
  void SetInput(InputOperation input) { input_ = std::move(input); }

 private:
  InputOperation input_;
};

// The "class value" handed to the block reader: how to construct a decompressor.
using DecompressorClass = std::unique_ptr<TCustomDecompressor> (*)(TCustomDecompressor::InputOperation);

class TLZMADecompressor final : public TCustomDecompressor {
 public:
  static constexpr size_t kInputBufferSize = 65536;
  static constexpr uint32_t kMaxDictionarySize = 32u << 20;
  static constexpr size_t kPropertiesSize = 5;

  explicit TLZMADecompressor(InputOperation input);
  ~TLZMADecompressor() override;
  static std::unique_ptr<TCustomDecompressor> Create(InputOperation input);

  size_t ReadDecompressed(uint8_t* buffer, size_t count) override;
  void RestartStream() override;
  void RestartStream(InputOperation input) override;
  bool Damaged() const override { return damaged_; }
  bool AtStreamEnd() override;

  // Bytes of the one allocation holding the probability model and the dictionary; kept for
  // the next stream when it is large enough, so a run of small streams allocates once.
  uint32_t MemorySize() const { return memorySize_; }
  const void* Memory() const { return memory_; }
  // Size of that allocation for a properties byte and dictionary size; 0 when refused.
  static uint32_t NeededMemory(uint8_t propertiesByte, uint32_t dictionarySize);

 private:
  bool SetUp();
  void ReleaseMemory();
  bool FillInput();

  bool inputExhausted_ = false;
  bool ready_ = false;
  bool damaged_ = false;
  CLzmaDec decoderState_{};
  void* memory_ = nullptr;
  uint32_t memorySize_ = 0;
  std::unique_ptr<uint8_t[]> inputBuffer_;
  size_t inputPos_ = 0;
  size_t inputAvail_ = 0;
};

}  // namespace setup
