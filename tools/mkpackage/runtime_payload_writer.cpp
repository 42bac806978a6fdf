#include "runtime_payload_writer.h"

#include <algorithm>
#include <future>
#include <new>
#include <string>
#include <utility>

#include <LzmaEnc.h>

#include "build_error.h"
#include "compress/crc32.h"
#include "compress/x86_branch_filter.h"
#include "package/runtime_payload.h"

namespace setup::builder {
namespace {

void* LzmaAlloc(void*, size_t size) { return size ? ::operator new(size, std::nothrow) : nullptr; }
void LzmaFree(void*, void* address) { ::operator delete(address); }
ISzAlloc g_lzmaAlloc = {LzmaAlloc, LzmaFree};

constexpr uint32_t kSmallestDictionary = 1u << 12;

// The whole image fits the dictionary, rounded up to what the properties can declare exactly.
uint32_t DictionaryFor(size_t imageSize) {
  uint32_t size = kSmallestDictionary;
  while (size < imageSize) size <<= 1;
  return size;
}

void CheckRuntimeImageSize(const std::vector<uint8_t>& runtimeImage) {
  if (runtimeImage.empty() || runtimeImage.size() > kMaxRuntimeImageSize)
    throw BuildError("--runtime: the runtime image must be 1 to " + std::to_string(kMaxRuntimeImageSize) + " bytes");
}

}  // namespace

std::vector<uint8_t> CompressedRuntimePayload(const std::vector<uint8_t>& runtimeImage) {
  CheckRuntimeImageSize(runtimeImage);
  RuntimePayloadHeader header;
  header.ImageSize = static_cast<uint32_t>(runtimeImage.size());
  header.ImageCrc = Crc32(runtimeImage.data(), runtimeImage.size());
  header.Filter = RuntimeFilter::X86Branches;
  std::vector<uint8_t> filtered = runtimeImage;
  EncodeX86Branches(filtered.data(), filtered.size());

  CLzmaEncProps props;
  LzmaEncProps_Init(&props);
  props.level = 9;
  props.dictSize = DictionaryFor(filtered.size());
  props.fb = 64;  // of 32 to 273, the smallest runtime (by 0.2 % over 273)
  props.numThreads = 1;
  std::vector<uint8_t> payload(kRuntimePayloadHeaderSize + filtered.size() + filtered.size() / 2 + (64 << 10));
  SizeT streamLength = payload.size() - kRuntimePayloadHeaderSize;
  SizeT propsSize = kLzmaPropertiesSize;
  if (LzmaEncode(payload.data() + kRuntimePayloadHeaderSize, &streamLength, filtered.data(), filtered.size(), &props,
                 header.LzmaProperties, &propsSize, 0, nullptr, &g_lzmaAlloc, &g_lzmaAlloc) != SZ_OK ||
      propsSize != kLzmaPropertiesSize)
    throw BuildError("--runtime: the runtime image could not be compressed");
  header.StreamLength = static_cast<uint32_t>(streamLength);
  uint8_t headerBytes[kRuntimePayloadHeaderSize];
  EncodeRuntimePayloadHeader(header, headerBytes);
  std::copy(std::begin(headerBytes), std::end(headerBytes), payload.begin());
  payload.resize(kRuntimePayloadHeaderSize + streamLength);
  return payload;
}

LauncherFront RuntimeFront(std::vector<uint8_t> launcherImage, std::vector<uint8_t> runtimeImage) {
  CheckRuntimeImageSize(runtimeImage);
  // About a third of a second at the strongest settings: it runs beside the files' compression.
  return LauncherFront{
      std::move(launcherImage),
      PendingBytes(std::async(std::launch::async, CompressedRuntimePayload, std::move(runtimeImage)).share())};
}

}  // namespace setup::builder
