/*
 * Turns the built-in text tables into language definitions encoded in each language's own code
 * page. A lookup by name or by identifier finds a row of kDefaults, the shared identity table adds
 * the code page and the English name, and Build converts the texts. Definitions are built anew on
 * each call, so callers own what they get. A slip in the tables shows as a logic_error, while a
 * language that is merely unknown gives no value.
 */
#include "default_languages.h"

#include <algorithm>
#include <stdexcept>

#include "ansi_text.h"
#include "default_text_tables.h"
#include "package/language_identity.h"

namespace setup::builder {
namespace {

struct DefaultLanguage {
  int32_t identifier;
  std::string_view ownName;  // UTF-8
  // A function and not the table itself, so that the rows can be constant expressions while the
  // texts stay in their own source files.
  std::span<const DefaultText> (*texts)();
};

// English names, codes and code pages come from the identity table the runtime shares.
constexpr DefaultLanguage kDefaults[] = {
    {1033, "English", EnglishTexts},
    {1031, "Deutsch", GermanTexts},
    {1036, "Fran\u00e7ais", FrenchTexts},
    {3082, "Espa\u00f1ol", SpanishTexts},
    {1040, "Italiano", ItalianTexts},
    {1046, "Portugu\u00eas (Brasil)", BrazilianPortugueseTexts},
    {1043, "Nederlands", DutchTexts},
    {1030, "Dansk", DanishTexts},
    {1053, "Svenska", SwedishTexts},
    {1044, "Norsk", NorwegianTexts},
    {1035, "Suomi", FinnishTexts},
    {1045, "Polski", PolishTexts},
    {1029, "\u010ce\u0161tina", CzechTexts},
    {1038, "Magyar", HungarianTexts},
    {1055, "T\u00fcrk\u00e7e", TurkishTexts},
    {1032, "\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac", GreekTexts},
    {1049, "\u0420\u0443\u0441\u0441\u043a\u0438\u0439", RussianTexts},
    {1058, "\u0423\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430", UkrainianTexts},
    {1041, "\u65e5\u672c\u8a9e", JapaneseTexts},
    {2052, "\u7b80\u4f53\u4e2d\u6587", SimplifiedChineseTexts},
    {1028, "\u7e41\u9ad4\u4e2d\u6587", TraditionalChineseTexts},
    {1042, "\ud55c\uad6d\uc5b4", KoreanTexts},
};

// KnownLanguage may answer with an entry of a different identifier, so finding something is not
// enough: the row needs its own entry.
LanguageIdentity IdentityOf(const DefaultLanguage& language) {
  const auto identity = KnownLanguage(language.identifier);
  if (!identity || identity->Identifier != language.identifier)
    throw std::logic_error("a default language the identity table lacks");
  return *identity;
}

// The tables are ours; a character outside the language's code page is a slip in them, caught
// by the tests.
std::string Stored(std::string_view utf8, int codePage) {
  AnsiConversion converted = Utf8ToCodePage(utf8, codePage);
  if (!converted.text) throw std::logic_error("default language text outside its code page");
  return std::move(*converted.text);
}

// The own name and the texts go through the same code page.
LanguageDefinition Build(const DefaultLanguage& language) {
  const int codePage = IdentityOf(language).AnsiCodePage;
  LanguageDefinition built{Stored(language.ownName, codePage), language.identifier, {}};
  // Text numbers start at 1 and the array at 0, so text 1 goes into element 0. An element whose
  // number is not in the table keeps its initial value.
  for (const DefaultText& text : language.texts())
    built.texts[static_cast<size_t>(text.number - 1)] = Stored(text.utf8, codePage);
  return built;
}

// Folds only A to Z, whatever the locale. "DEUTSCH" matches "Deutsch", but the bytes of accented
// letters must be equal. The sizes are compared first because std::equal reads as many bytes from
// b as a has.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

// These three rely on the first rows of kDefaults being English, German and French in that order.
LanguageDefinition EnglishLanguage() { return Build(kDefaults[0]); }
LanguageDefinition GermanLanguage() { return Build(kDefaults[1]); }
LanguageDefinition FrenchLanguage() { return Build(kDefaults[2]); }

std::vector<LanguageDefinition> DefaultLanguages() {
  std::vector<LanguageDefinition> all;
  for (const DefaultLanguage& language : kDefaults) all.push_back(Build(language));
  return all;
}

// Accepts the English name, the own name in UTF-8 or the tag; the first row that matches wins.
std::optional<LanguageDefinition> DefaultLanguageNamed(std::string_view name) {
  for (const DefaultLanguage& language : kDefaults) {
    const LanguageIdentity identity = IdentityOf(language);
    if (SameIgnoringAsciiCase(name, identity.EnglishName) || SameIgnoringAsciiCase(name, language.ownName) ||
        SameIgnoringAsciiCase(name, identity.Tag))
      return Build(language);
  }
  return std::nullopt;
}

// Compares with the identifier of the entry found, not with the one asked for, so an identifier
// that the identity table maps to another entry still gets that entry's texts.
std::optional<LanguageDefinition> DefaultLanguageFor(int32_t identifier) {
  const auto identity = KnownLanguage(identifier);
  if (!identity) return std::nullopt;
  for (const DefaultLanguage& language : kDefaults)
    if (language.identifier == identity->Identifier) return Build(language);
  return std::nullopt;
}

// Gives the names quoted and separated by commas, in table order, ready to be put into a message.
std::string DefaultLanguageNames() {
  std::string names;
  for (const DefaultLanguage& language : kDefaults) {
    const LanguageIdentity identity = IdentityOf(language);
    names += (names.empty() ? "\"" : ", \"") + std::string(identity.EnglishName) + "\"";
  }
  return names;
}

std::optional<int> AnsiCodePageOf(int32_t identifier) { return AnsiCodePageOfLanguage(identifier); }

}  // namespace setup::builder
