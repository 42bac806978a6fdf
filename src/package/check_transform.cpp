/*
 * Turns text into printable check characters through a running 16-bit state, and applies this to
 * the decimal byte sum of a range of settings.
 */
#include "package/check_transform.h"

#include <cstdint>

namespace setup {

std::string CheckTransform(std::string_view text) {
  const uint64_t n = text.size();
  std::string out(text.size(), '\0');
  uint64_t r = n % 65536;
  for (uint64_t i = 0; i < n; ++i) {
    const uint64_t c = static_cast<unsigned char>(text[i]);
    // For "A" the state starts at 1 and becomes 131 + 65 = 196; 196 ^ 520 ^ 0 ^ 53 is 761, and 33
    // + 761 % 94 gives 42, "*".
    r = (r * 131 + c + 7 * i) % 65536;
    const uint64_t v = r ^ (c * 8) ^ (i * 29) ^ (n * 53);
    out[i] = static_cast<char>(33 + v % 94);
  }
  return out;
}

std::string PackageIntegrityValue(const SetupSettings& settings) {
  uint64_t sum = 0;
  for (int i = setting::IntegrityFirst; i <= setting::IntegrityLast; ++i)
    for (unsigned char c : settings.Text(i)) sum += c;
  return CheckTransform(std::to_string(sum));
}

}  // namespace setup
