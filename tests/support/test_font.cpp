#include "test_font.h"

#include <algorithm>
#include <string>

#include "file_system.h"

namespace test_support {

std::vector<uint8_t> TestFontBytes() {
  // Drive Z: is the Unix root in every prefix.
  std::string path = std::string("Z:") + TEST_FONT_FILE;
  std::replace(path.begin(), path.end(), '/', '\\');
  return ReadFileBytes(path).value_or(std::vector<uint8_t>());
}

}  // namespace test_support
