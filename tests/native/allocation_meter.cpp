/*
 * Counts heap use for the whole binary by routing the global new and delete operators through
 * Allocate and Release, which keep live bytes, their peak and the largest single request in
 * atomics. Constructing a meter takes the live count as its baseline and resets the other two.
 * Those counters and the baseline belong to the process, not to the meter, so constructing a
 * second meter restarts the first one's measurement.
 */
#include "allocation_meter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

std::atomic<size_t> g_live{0};
std::atomic<size_t> g_peak{0};
std::atomic<size_t> g_largest{0};

void Raise(std::atomic<size_t>& value, size_t candidate) {
  size_t seen = value.load();
  // A failed exchange reloads `seen`, so the loop ends once another thread has stored a value at
  // least as high.
  while (candidate > seen && !value.compare_exchange_weak(seen, candidate)) {
  }
}

void* Allocate(size_t size) {
  // malloc(0) may return null, which the next line would take for exhausted memory.
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  // Live bytes count the usable size because Release can ask for the same number again from the
  // pointer alone; the requested size would be lost by then.
  const size_t usable = malloc_usable_size(p);
  Raise(g_peak, g_live += usable);
  Raise(g_largest, size);
  return p;
}

void Release(void* p) {
  if (!p) return;
  g_live -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }

namespace setup::test {

namespace {
size_t g_startLive = 0;
}

AllocationMeter::AllocationMeter() {
  g_startLive = g_live.load();
  g_peak = g_startLive;
  g_largest = 0;
}

size_t AllocationMeter::PeakBytes() const { return g_peak.load() - g_startLive; }
size_t AllocationMeter::LargestAllocation() const { return g_largest.load(); }

}  // namespace setup::test
