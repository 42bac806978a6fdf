#pragma once
// The classes of Windows versions a package can allow or refuse: one bit each in the
// package's mask of allowed versions.

#include <cstdint>

namespace setup {

struct PlatformVersion {
  bool NtFamily;
  unsigned Major, Minor;
};

// 0..3 for the consumer family (below 4, below 4.10, below 4.90, later), 4..7 for the NT
// family (below 5, 5.0, 5.1 up to below 6, 6 and later).
int WindowsVersionClass(const PlatformVersion& version);

// Whether bit `versionClass` of the low 8 bits of `allowedMask` is set.
bool WindowsVersionAllowed(int32_t allowedMask, int versionClass);

}  // namespace setup
