#pragma once
// Measures heap use of the code under test: the test binary replaces the global allocation
// functions with counting ones.
#include <cstddef>

namespace setup::test {

class AllocationMeter {
 public:
  AllocationMeter();         // starts measuring from the current use
  size_t PeakBytes() const;  // highest live heap bytes above the start since construction
  size_t LargestAllocation() const;
};

}  // namespace setup::test
