#include "package/runtime_payload.h"

#include <LzmaDec.h>

#include <cstdint>
#include <cstring>

#include "base/little_endian.h"
#include "base/page_memory.h"
#include "compress/compact_crc32.h"
#include "compress/x86_branch_filter.h"

namespace setup {
namespace {

// The decoder asks only for its probability model (some KB); the image is its dictionary. The
// block keeps its size in front of it, for the page allocator's release.
constexpr size_t kSizePrefix = 16;

void* AllocateModel(void*, size_t size) {
  if (size == 0 || size > SIZE_MAX - kSizePrefix) return nullptr;
  auto* block = static_cast<uint8_t*>(AllocatePages(size + kSizePrefix));
  if (!block) return nullptr;
  const size_t total = size + kSizePrefix;
  std::memcpy(block, &total, sizeof total);
  return block + kSizePrefix;
}

void FreeModel(void*, void* address) {
  if (!address) return;
  uint8_t* block = static_cast<uint8_t*>(address) - kSizePrefix;
  size_t total = 0;
  std::memcpy(&total, block, sizeof total);
  FreePages(block, total);
}
ISzAlloc g_modelAlloc = {AllocateModel, FreeModel};

bool IsProgram(const uint8_t* image, uint32_t size) { return size >= 2 && image[0] == 'M' && image[1] == 'Z'; }

}  // namespace

void EncodeRuntimePayloadHeader(const RuntimePayloadHeader& header, uint8_t (&bytes)[kRuntimePayloadHeaderSize]) {
  std::memcpy(bytes, kRuntimePayloadMagic, sizeof kRuntimePayloadMagic);
  WriteLittleEndian(bytes + 4, header.ImageSize);
  WriteLittleEndian(bytes + 8, header.ImageCrc);
  WriteLittleEndian(bytes + 12, header.StreamLength);
  bytes[16] = static_cast<uint8_t>(header.Filter);
  std::memcpy(bytes + 17, header.LzmaProperties, kLzmaPropertiesSize);
}

bool DecodeRuntimePayloadHeader(const uint8_t (&bytes)[kRuntimePayloadHeaderSize], uint64_t regionLength,
                                RuntimePayloadHeader& header) {
  if (std::memcmp(bytes, kRuntimePayloadMagic, sizeof kRuntimePayloadMagic) != 0) return false;
  header.ImageSize = ReadLittleEndian<uint32_t>(bytes + 4);
  header.ImageCrc = ReadLittleEndian<uint32_t>(bytes + 8);
  header.StreamLength = ReadLittleEndian<uint32_t>(bytes + 12);
  header.Filter = static_cast<RuntimeFilter>(bytes[16]);
  std::memcpy(header.LzmaProperties, bytes + 17, kLzmaPropertiesSize);
  const bool knownFilter = header.Filter == RuntimeFilter::None || header.Filter == RuntimeFilter::X86Branches;
  return knownFilter && header.ImageSize > 0 && header.ImageSize <= kMaxRuntimeImageSize &&
         regionLength >= kRuntimePayloadHeaderSize && header.StreamLength <= regionLength - kRuntimePayloadHeaderSize;
}

bool DecodeRuntimeImage(const RuntimePayloadHeader& header, const uint8_t* stream, uint8_t* image) {
  SizeT imageSize = header.ImageSize;
  SizeT streamLength = header.StreamLength;
  ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
  const SRes result = LzmaDecode(image, &imageSize, stream, &streamLength, header.LzmaProperties, kLzmaPropertiesSize,
                                 LZMA_FINISH_END, &status, &g_modelAlloc);
  const bool finished = status == LZMA_STATUS_FINISHED_WITH_MARK || status == LZMA_STATUS_MAYBE_FINISHED_WITHOUT_MARK;
  if (result != SZ_OK || !finished || imageSize != header.ImageSize || streamLength != header.StreamLength)
    return false;
  if (header.Filter == RuntimeFilter::X86Branches) DecodeX86Branches(image, imageSize);
  return CompactCrc32(image, imageSize) == header.ImageCrc && IsProgram(image, header.ImageSize);
}

}  // namespace setup
