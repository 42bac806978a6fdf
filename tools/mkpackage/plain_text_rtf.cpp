/*
 * Recognises rich text by its opening bytes and turns plain text into a small RTF document in
 * memory. The source is walked once from the front: line breaks become paragraph marks, and other
 * characters go out singly, escaped where RTF requires it. In UTF-8 input a multi-byte sequence is
 * handled as one character, tried first in Windows-1252 and then as a Unicode escape.
 */
#include "plain_text_rtf.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "ansi_text.h"

namespace setup::builder {
namespace {

constexpr std::string_view kRichTextStart = "{\\rtf";
// The dialog font of the wizard at its size, so the document matches the pages around it.
constexpr std::string_view kHeader = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Tahoma;}}\\f0\\fs16 ";

void AppendByte(std::string& out, uint8_t byte) {
  char escaped[8];
  switch (byte) {
    case '\\':
    case '{':
    case '}':
      out.push_back('\\');
      out.push_back(static_cast<char>(byte));
      return;
    // The trailing space ends the control word and is not shown; other control bytes are dropped
    // below.
    case '\t':
      out += "\\tab ";
      return;
    default:
      if (byte >= 0x80) {
        std::snprintf(escaped, sizeof escaped, "\\'%02x", byte);
        out += escaped;
      } else if (byte >= 0x20) {
        out.push_back(static_cast<char>(byte));
      }
  }
}

// One code point of a UTF-8 text, by its Windows-1252 byte or as a Unicode escape.
void AppendCharacter(std::string& out, std::string_view utf8) {
  const AnsiConversion converted = Utf8ToWindows1252(utf8);
  if (converted.text) {
    for (char c : *converted.text) AppendByte(out, static_cast<uint8_t>(c));
    return;
  }
  const char32_t c = converted.unmapped;
  // U+1F600 leaves v = 0xF600, so the halves are 0xD83D and 0xDE00, written as -10179 and -8704.
  // The "?" is what a reader without Unicode support shows.
  if (c > 0xFFFF) {  // a surrogate pair, each half a signed 16-bit number
    const char32_t v = c - 0x10000;
    out += "\\u" + std::to_string(static_cast<int16_t>(0xD800 + (v >> 10))) + "?";
    out += "\\u" + std::to_string(static_cast<int16_t>(0xDC00 + (v & 0x3FF))) + "?";
  } else {
    out += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
  }
}

size_t Utf8Length(uint8_t lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1; }

}  // namespace

bool IsRichText(const std::vector<uint8_t>& document) {
  return document.size() >= kRichTextStart.size() &&
         std::string_view(reinterpret_cast<const char*>(document.data()), kRichTextStart.size()) == kRichTextStart;
}

std::vector<uint8_t> PlainTextAsRichText(const std::vector<uint8_t>& text) {
  std::string_view source(reinterpret_cast<const char*>(text.data()), text.size());
  if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);
  // Decided once for the whole text: a single invalid sequence makes every byte count as
  // Windows-1252.
  const bool utf8 = IsValidUtf8(source);
  std::string out(kHeader);
  for (size_t i = 0; i < source.size();) {
    const uint8_t byte = static_cast<uint8_t>(source[i]);
    if (byte == '\r' || byte == '\n') {
      out += "\\par\n";
      // CR LF is one break, not two.
      i += byte == '\r' && i + 1 < source.size() && source[i + 1] == '\n' ? 2 : 1;
      continue;
    }
    const size_t length = utf8 ? Utf8Length(byte) : 1;
    if (utf8 && byte >= 0x80)
      AppendCharacter(out, source.substr(i, length));
    else
      AppendByte(out, byte);
    i += length;
  }
  out += "}";
  return {out.begin(), out.end()};
}

}  // namespace setup::builder
