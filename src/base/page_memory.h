#pragma once
// Committed read/write memory straight from the platform's page allocator, for buffers whose
// size comes from stream properties (the LZMA model and dictionary).
#include <cstddef>

namespace setup {

void* AllocatePages(size_t size);  // null on failure
void FreePages(void* memory, size_t size);

}  // namespace setup
