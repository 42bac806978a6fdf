/*
 * Sorts a Windows version into a class from 0 to 7, then tests that class's bit in a mask.
 */
#include "runtime/windows_version_class.h"

namespace setup {

namespace {

// Versions compare as major first, then minor.
bool Below(const PlatformVersion& v, unsigned major, unsigned minor) {
  return v.Major < major || (v.Major == major && v.Minor < minor);
}

}  // namespace

int WindowsVersionClass(const PlatformVersion& v) {
  if (!v.NtFamily) {
    if (v.Major < 4) return 0;
    if (Below(v, 4, 10)) return 1;
    if (Below(v, 4, 90)) return 2;
    return 3;
  }
  // Version 5.1 fails this test and the next, then gives class 6.
  if (v.Major < 5) return 4;
  if (v.Major == 5 && v.Minor == 0) return 5;
  if (v.Major < 6) return 6;
  return 7;
}

bool WindowsVersionAllowed(int32_t allowedMask, int versionClass) {
  // Mask 0x60 has bits 5 and 6 set, so it allows those two classes.
  return versionClass >= 0 && versionClass < 8 && ((static_cast<uint32_t>(allowedMask) >> versionClass) & 1u) != 0;
}

}  // namespace setup
