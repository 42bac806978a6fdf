#include "compress/decompressor.h"

#include <algorithm>
#include <cstring>

#include "base/little_endian.h"
#include "base/page_memory.h"

namespace setup {
namespace {

// The decoder checks match distances against the dictionary size it decoded from the
// properties, which it never lets drop below LZMA_DIC_MIN; a smaller buffer would let a
// crafted stream copy from before the allocation.
constexpr uint32_t kMinDictionaryBuffer = 1u << 12;

uint32_t ProbabilityModelBytes(unsigned lc, unsigned lp) {
  return (1846u + (768u << (lc + lp))) * static_cast<uint32_t>(sizeof(CLzmaProb));
}

}  // namespace

TLZMADecompressor::TLZMADecompressor(InputOperation input)
    : TCustomDecompressor(std::move(input)), inputBuffer_(new uint8_t[kInputBufferSize]) {}

TLZMADecompressor::~TLZMADecompressor() { ReleaseMemory(); }

std::unique_ptr<TCustomDecompressor> TLZMADecompressor::Create(InputOperation input) {
  return std::make_unique<TLZMADecompressor>(std::move(input));
}

// Properties pack as (pb * 5 + lp) * 9 + lc, so 93 gives lc 3, lp 0 and 1846 + 768 * 8 = 7990
// probabilities. With lc at most 8, lp at most 4 and the dictionary capped, the sum fits 32 bits.
uint32_t TLZMADecompressor::NeededMemory(uint8_t propertiesByte, uint32_t dictionarySize) {
  if (propertiesByte >= 9 * 5 * 5 || dictionarySize > kMaxDictionarySize) return 0;
  const unsigned lc = propertiesByte % 9, lp = (propertiesByte / 9) % 5;
  return ProbabilityModelBytes(lc, lp) + std::max(dictionarySize, kMinDictionaryBuffer);
}

void TLZMADecompressor::ReleaseMemory() {
  FreePages(memory_, memorySize_);
  memory_ = nullptr;
  memorySize_ = 0;
}

// Buffered input is kept, because it may already hold the start of the next stream.
void TLZMADecompressor::RestartStream() {
  ready_ = false;
  inputExhausted_ = false;
  damaged_ = false;
}

void TLZMADecompressor::RestartStream(InputOperation input) {
  SetInput(std::move(input));
  // Bytes buffered from the old input must be dropped, or SetUp would take them for the new
  // stream's properties.
  inputPos_ = 0;
  inputAvail_ = 0;
  RestartStream();
}

// Overwrites the buffer from its start, so call it only when inputAvail_ is 0. After an empty read
// the input is not asked again until a restart.
bool TLZMADecompressor::FillInput() {
  if (inputExhausted_) return false;
  inputPos_ = 0;
  inputAvail_ = ReadInput(inputBuffer_.get(), kInputBufferSize);
  if (inputAvail_ == 0) inputExhausted_ = true;
  return inputAvail_ > 0;
}

bool TLZMADecompressor::SetUp() {
  // Input left over from a previous stream belongs to this one.
  uint8_t header[kPropertiesSize];
  size_t have = std::min(inputAvail_, kPropertiesSize);
  std::memcpy(header, inputBuffer_.get() + inputPos_, have);
  inputPos_ += have;
  inputAvail_ -= have;
  if (have < kPropertiesSize) have += ReadInput(header + have, kPropertiesSize - have);
  if (have < kPropertiesSize) return false;

  const uint8_t propertiesByte = header[0];
  const auto dictionarySize = ReadLittleEndian<uint32_t>(header + 1);
  const uint32_t needed = NeededMemory(propertiesByte, dictionarySize);
  if (needed == 0) return false;

  std::memset(&decoderState_, 0, sizeof(decoderState_));
  if (LzmaProps_Decode(&decoderState_.prop, header, kPropertiesSize) != SZ_OK) return false;

  if (needed > memorySize_) {
    // Freed before allocating, so two blocks are never held at once; if allocation fails, the size
    // stays 0 and a later stream tries afresh.
    ReleaseMemory();
    memory_ = AllocatePages(needed);
    if (!memory_) return false;
    memorySize_ = needed;
  }
  const uint32_t modelBytes = ProbabilityModelBytes(decoderState_.prop.lc, decoderState_.prop.lp);
  decoderState_.probs = static_cast<CLzmaProb*>(memory_);
  decoderState_.dic = static_cast<Byte*>(memory_) + modelBytes;
  // A kept block may exceed what this stream needs; the dictionary buffer takes all the space
  // behind the model.
  decoderState_.dicBufSize = memorySize_ - modelBytes;
  LzmaDec_Init(&decoderState_);
  ready_ = true;
  return true;
}

size_t TLZMADecompressor::ReadDecompressed(uint8_t* buffer, size_t count) {
  if (damaged_ || count == 0) return 0;
  if (!ready_ && !SetUp()) {
    damaged_ = true;
    return 0;
  }
  size_t produced = 0;
  while (produced < count) {
    // With the input exhausted the decoder may still turn bytes it holds into output.
    if (inputAvail_ == 0) FillInput();
    SizeT outLen = count - produced;
    SizeT inLen = inputAvail_;
    ELzmaStatus status;
    const SRes result = LzmaDec_DecodeToBuf(&decoderState_, buffer + produced, &outLen, inputBuffer_.get() + inputPos_,
                                            &inLen, LZMA_FINISH_ANY, &status);
    inputPos_ += inLen;
    inputAvail_ -= inLen;
    produced += outLen;
    if (result != SZ_OK || status == LZMA_STATUS_FINISHED_WITH_MARK) break;
    if (outLen == 0 && inLen == 0 && (inputAvail_ > 0 || inputExhausted_)) break;
  }
  if (produced < count) damaged_ = true;
  return produced;
}

// Without an end mark a stream ends where its range coder was flushed: the decoder has taken
// every input byte and its code value is back to 0 (what the LZMA SDK reports as "maybe
// finished without mark" once the output is complete).
bool TLZMADecompressor::AtStreamEnd() {
  if (damaged_ || !ready_ || inputAvail_ > 0 || decoderState_.tempBufSize > 0) return false;
  if (FillInput()) return false;
  return decoderState_.remainLen == 0 && decoderState_.code == 0;
}

}  // namespace setup
