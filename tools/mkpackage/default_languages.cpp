#include "default_languages.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "ansi_text.h"
#include "default_text_tables.h"

namespace setup::builder {
namespace {

constexpr int32_t kPrimaryLanguageMask = 0x3FF;

struct DefaultLanguage {
  std::string_view englishName;
  std::string_view ownName;  // UTF-8
  int32_t identifier;
  std::span<const DefaultText> (*texts)();
};

constexpr DefaultLanguage kDefaults[] = {
    {"English", "English", 1033, EnglishTexts},
    {"German", "Deutsch", 1031, GermanTexts},
    {"French", "Fran\u00e7ais", 1036, FrenchTexts},
};

// Primary languages written in the Western European code page.
constexpr int32_t kWindows1252Languages[] = {
    0x03 /* Catalan */,   0x06 /* Danish */,     0x07 /* German */,    0x09 /* English */,    0x0A /* Spanish */,
    0x0B /* Finnish */,   0x0C /* French */,     0x0F /* Icelandic */, 0x10 /* Italian */,    0x13 /* Dutch */,
    0x14 /* Norwegian */, 0x16 /* Portuguese */, 0x1D /* Swedish */,   0x21 /* Indonesian */, 0x2D /* Basque */,
    0x36 /* Afrikaans */, 0x38 /* Faroese */,    0x3E /* Malay */,     0x41 /* Swahili */,    0x56 /* Galician */,
};
constexpr int kWindows1252 = 1252;

std::string Stored(std::string_view utf8) {
  AnsiConversion converted = Utf8ToWindows1252(utf8);
  // The tables are ours; a character outside the code page is a slip in them, caught by the tests.
  if (!converted.text) throw std::logic_error("default language text outside Windows-1252");
  return std::move(*converted.text);
}

LanguageDefinition Build(const DefaultLanguage& language) {
  LanguageDefinition built{Stored(language.ownName), language.identifier, {}};
  for (const DefaultText& text : language.texts())
    built.texts[static_cast<size_t>(text.number - 1)] = Stored(text.utf8);
  return built;
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

LanguageDefinition EnglishLanguage() { return Build(kDefaults[0]); }
LanguageDefinition GermanLanguage() { return Build(kDefaults[1]); }
LanguageDefinition FrenchLanguage() { return Build(kDefaults[2]); }

std::optional<LanguageDefinition> DefaultLanguageNamed(std::string_view name) {
  for (const DefaultLanguage& language : kDefaults)
    if (SameIgnoringAsciiCase(name, language.englishName) || SameIgnoringAsciiCase(name, language.ownName))
      return Build(language);
  return std::nullopt;
}

std::optional<LanguageDefinition> DefaultLanguageFor(int32_t identifier) {
  for (const DefaultLanguage& language : kDefaults)
    if ((identifier & kPrimaryLanguageMask) == (language.identifier & kPrimaryLanguageMask)) return Build(language);
  return std::nullopt;
}

std::string_view DefaultLanguageNames() {
  return "\"English\", \"German\" (\"Deutsch\"), \"French\" (\"Fran\u00e7ais\")";
}

std::optional<int> AnsiCodePageOf(int32_t identifier) {
  const int32_t primary = identifier & kPrimaryLanguageMask;
  if (std::find(std::begin(kWindows1252Languages), std::end(kWindows1252Languages), primary) !=
      std::end(kWindows1252Languages))
    return kWindows1252;
  return std::nullopt;
}

}  // namespace setup::builder
