#pragma once
// The front of the LauncherPayload of a setup file and an uninstaller: the runtime image,
// compressed, behind a header that says how it was compressed and what the image must be.
// The launcher decodes it and checks it before it starts it; the builder writes it. The
// integrity record of the package follows it in the same region.
//
// Header, 22 bytes: 4 bytes kRuntimePayloadMagic, u32 image size, u32 CRC-32 of the image,
// u32 length of the compressed stream that follows, u8 filter (RuntimeFilter), then the
// 5 bytes of LZMA properties (properties byte, u32 dictionary size). The stream is raw LZMA
// without an end mark; the image is its decoded bytes with the filter undone.
//
// Free of the C++ library: the launcher uses it.

#include <cstddef>
#include <cstdint>

namespace setup {

inline constexpr uint8_t kRuntimePayloadMagic[4] = {'S', 'R', 'T', 'Z'};
inline constexpr size_t kRuntimePayloadHeaderSize = 22;
inline constexpr size_t kLzmaPropertiesSize = 5;
// Far more than a runtime needs; a damaged size asks for no more memory than this.
inline constexpr uint32_t kMaxRuntimeImageSize = 64u << 20;

enum class RuntimeFilter : uint8_t { None = 0, X86Branches = 1 };

struct RuntimePayloadHeader {
  uint32_t ImageSize = 0;
  uint32_t ImageCrc = 0;
  uint32_t StreamLength = 0;
  RuntimeFilter Filter = RuntimeFilter::None;
  uint8_t LzmaProperties[kLzmaPropertiesSize] = {};
};

void EncodeRuntimePayloadHeader(const RuntimePayloadHeader& header, uint8_t (&bytes)[kRuntimePayloadHeaderSize]);

// False when the bytes are no such header, or one whose stream does not fit a payload region
// of `regionLength` bytes, or whose sizes or filter no runtime can have.
bool DecodeRuntimePayloadHeader(const uint8_t (&bytes)[kRuntimePayloadHeaderSize], uint64_t regionLength,
                                RuntimePayloadHeader& header);

// Decodes the header's stream (StreamLength bytes) into `image` (ImageSize bytes) and checks
// the result: true only when the whole stream decodes to exactly ImageSize bytes of a program
// whose CRC-32 is ImageCrc.
bool DecodeRuntimeImage(const RuntimePayloadHeader& header, const uint8_t* stream, uint8_t* image);

}  // namespace setup
