#pragma once
// Project files are UTF-8 (JSON); the runtime shows byte strings in the ANSI code page.

#include <optional>
#include <string>
#include <string_view>

namespace setup::builder {

struct AnsiConversion {
  std::optional<std::string> text;  // absent when a character has no Windows-1252 byte
  char32_t unmapped = 0;            // the first such character, or 0xFFFD for malformed UTF-8
};

AnsiConversion Utf8ToWindows1252(std::string_view utf8);

}  // namespace setup::builder
