#include "ansi_text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace setup::builder {
namespace {

constexpr int kKnownCodePages[] = {874, 932, 936, 949, 950, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

// Windows-1252 bytes 0x80..0x9F; the five undefined ones hold 0.
constexpr char16_t kHighControls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char32_t DecodeUtf8(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t lead = byte(i++);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) > s.size()) return 0xFFFD;
  char32_t c = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if ((byte(i) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (byte(i++) & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode are no characters.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0xFFFD;
  return c;
}

bool IsKnownCodePage(int codePage) {
  return std::find(std::begin(kKnownCodePages), std::end(kKnownCodePages), codePage) != std::end(kKnownCodePages);
}

AnsiConversion Utf8ToCodePage(std::string_view utf8, int codePage) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const char32_t c = DecodeUtf8(utf8, i);
    if (c < 0x80) {  // ASCII is the same in every ANSI code page
      out.push_back(static_cast<char>(c));
      continue;
    }
    const auto bytes = c == 0xFFFD || !IsKnownCodePage(codePage) ? std::nullopt : CharacterInCodePage(c, codePage);
    if (!bytes) return {std::nullopt, c};
    out += *bytes;
  }
  return {std::move(out), 0};
}

std::optional<char32_t> FirstNonAscii(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();)
    if (const char32_t c = DecodeUtf8(utf8, i); c >= 0x80) return c;
  return std::nullopt;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();)
    if (DecodeUtf8(text, i) == 0xFFFD) return false;
  return true;
}

std::string Windows1252ToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (char byte : ansi) {
    const uint8_t b = static_cast<uint8_t>(byte);
    char32_t c = b;
    if (b >= 0x80 && b < 0xA0) c = kHighControls[b - 0x80] != 0 ? kHighControls[b - 0x80] : 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string CodePageToUtf8(std::string_view ansi, int codePage) {
  if (codePage == 1252 || !IsKnownCodePage(codePage)) return Windows1252ToUtf8(ansi);
  return DecodeCodePage(ansi, codePage);
}

}  // namespace setup::builder
