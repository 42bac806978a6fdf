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

// The first character outside ASCII (0xFFFD for malformed UTF-8): ASCII bytes are the same in
// every ANSI code page, so a text without such a character can be stored for any language.
std::optional<char32_t> FirstNonAscii(std::string_view utf8);

bool IsValidUtf8(std::string_view text);
// The UTF-8 form of a Windows-1252 text, for showing a package's texts; the five undefined
// bytes become U+FFFD.
std::string Windows1252ToUtf8(std::string_view ansi);

}  // namespace setup::builder
