/*
 * Shifts lower-case ASCII letters by a fixed offset, without consulting the locale.
 */
#include "base/ascii_case.h"

namespace setup {

std::string AsciiUpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace setup
