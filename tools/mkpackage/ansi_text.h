#pragma once
// Project files are UTF-8 (JSON); the runtime shows byte strings in the ANSI code page.

#include <optional>
#include <string>
#include <string_view>

namespace setup::builder {

struct AnsiConversion {
  std::optional<std::string> text;  // absent when a character has no form in the code page
  char32_t unmapped = 0;            // the first such character, or 0xFFFD for malformed UTF-8
};

// `utf8` in a Windows ANSI code page (1250..1258, 874, or the double-byte 932, 936, 949, 950),
// character by character and without a best fit: a character the code page lacks is refused,
// never replaced by a look-alike or "?".
AnsiConversion Utf8ToCodePage(std::string_view utf8, int codePage);
inline AnsiConversion Utf8ToWindows1252(std::string_view utf8) { return Utf8ToCodePage(utf8, 1252); }

// Whether the builder can store texts in `codePage`.
bool IsKnownCodePage(int codePage);

// The first character outside ASCII (0xFFFD for malformed UTF-8): ASCII bytes are the same in
// every ANSI code page, so a text without such a character can be stored for any language.
std::optional<char32_t> FirstNonAscii(std::string_view utf8);

bool IsValidUtf8(std::string_view text);
// The UTF-8 form of a Windows-1252 text, for showing a package's texts; the five undefined
// bytes become U+FFFD.
std::string Windows1252ToUtf8(std::string_view ansi);

// The UTF-8 form of a text stored in `codePage`, as Windows shows it: a byte the code page
// does not define becomes U+FFFD. Windows-1252 for a code page the builder does not know.
std::string CodePageToUtf8(std::string_view ansi, int codePage);

// The next code point of `s` from `i` on, `i` moved past it; 0xFFFD for a malformed sequence.
char32_t DecodeUtf8(std::string_view s, size_t& i);

// One character in the code page, or nullopt when the code page has no form for it. The one
// platform-bound part: iconv natively, the system's own conversion on Windows.
std::optional<std::string> CharacterInCodePage(char32_t c, int codePage);
// `ansi` decoded from a known code page into UTF-8, U+FFFD for what the code page lacks.
std::string DecodeCodePage(std::string_view ansi, int codePage);

}  // namespace setup::builder
