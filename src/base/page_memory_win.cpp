/*
 * Buffers come zeroed from VirtualAlloc, in whole pages.
 */
#include <windows.h>

#include "base/page_memory.h"

namespace setup {

void* AllocatePages(size_t size) { return VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE); }

void FreePages(void* memory, size_t) {
  // MEM_RELEASE demands a size of 0, so the caller's size goes unused.
  if (memory) VirtualFree(memory, 0, MEM_RELEASE);
}

}  // namespace setup
