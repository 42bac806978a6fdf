/*
 * Maps private anonymous pages; munmap needs the same size that was allocated.
 */
#include "base/page_memory.h"

#include <sys/mman.h>

namespace setup {

void* AllocatePages(size_t size) {
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // mmap reports failure as MAP_FAILED, which is not null.
  return memory == MAP_FAILED ? nullptr : memory;
}

void FreePages(void* memory, size_t size) {
  if (memory) munmap(memory, size);
}

}  // namespace setup
