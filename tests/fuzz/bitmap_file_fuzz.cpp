// The toolkit's bitmap-file checks on arbitrary bytes: a layout it accepts must lie wholly
// inside the input, which reading every byte it names shows under AddressSanitizer.
#include <cstdint>
#include <span>

#include "ui/bitmap_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto layout = setup::ui::ParseBitmapFile(std::span<const uint8_t>(data, size));
  if (!layout) return 0;
  volatile uint8_t sink = 0;
  for (size_t i = 0; i < layout->InfoBytes; ++i) sink = sink ^ data[setup::ui::kBitmapFileHeaderSize + i];
  for (size_t i = 0; i < layout->BitsBytes; ++i) sink = sink ^ data[layout->BitsOffset + i];
  if (layout->Width <= 0 || layout->Height <= 0 || layout->InfoBytes < setup::ui::kInfoHeaderSize) __builtin_trap();
  return 0;
}
