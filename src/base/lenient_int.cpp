/*
 * Both parsers accumulate in the unsigned type of their width and cast the wrapped result to
 * signed.
 */
#include "base/lenient_int.h"

namespace setup {
namespace {

template <typename Unsigned>
Unsigned Accumulate(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  // One sign at most is taken, so "--5" gives 0, as empty text does.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  Unsigned value = 0;  // unsigned so that the wrap is defined behaviour
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10u + static_cast<Unsigned>(text[i] - '0');
  // Subtracting from unsigned zero lets "-2147483648" reach the 32-bit minimum without signed
  // overflow.
  return negative ? static_cast<Unsigned>(0u - value) : value;
}

}  // namespace

int32_t ParseLenientInt(std::string_view text) { return static_cast<int32_t>(Accumulate<uint32_t>(text)); }

int64_t ParseLenientInt64(std::string_view text) { return static_cast<int64_t>(Accumulate<uint64_t>(text)); }

}  // namespace setup
