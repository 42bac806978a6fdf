#pragma once
// What the builder and the runtime know of a Windows language beyond its identifier: the
// names and codes a command line may use for it, the ANSI code page its texts are stored in
// and the character set of the fonts that show them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace setup {

struct LanguageIdentity {
  int32_t Identifier;
  std::string_view EnglishName;  // "German", "Chinese (Simplified)"
  std::string_view IsoCode;      // ISO 639-1: "de", "zh"
  std::string_view Tag;          // with the region: "de-DE", "zh-CN"
  int AnsiCodePage;
  int FontCharset;  // a Windows font character set (ANSI_CHARSET 0, RUSSIAN_CHARSET 204, ...)
};

// The language of exactly this identifier, else of its primary language (2055, Swiss German,
// gives German), else nullopt.
std::optional<LanguageIdentity> KnownLanguage(int32_t identifier);

// The ANSI code page of a language's texts, also for languages this table names no more of;
// nullopt when it is not known.
std::optional<int> AnsiCodePageOfLanguage(int32_t identifier);

}  // namespace setup
