#pragma once
// The one rule by which every number held as text in a package is read: an optional sign, then
// digits up to the first non-digit, accumulated without overflow check (it wraps).

#include <cstdint>
#include <string_view>

namespace setup {

int32_t ParseLenientInt(std::string_view text);
int64_t ParseLenientInt64(std::string_view text);

}  // namespace setup
