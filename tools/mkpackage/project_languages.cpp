#include "project_languages.h"

#include "ansi_text.h"
#include "default_languages.h"
#include "package/text_index.h"

namespace setup::builder {
namespace {

std::string InLanguageCodePage(const std::string& utf8, int32_t identifier, std::optional<int> codePage,
                               const std::string& where) {
  if (!codePage) {
    if (const auto c = FirstNonAscii(utf8))
      Fail(where, "character " + CodePointName(*c) + " cannot be stored: the builder knows no ANSI code page for " +
                      "language id " + std::to_string(identifier) + " (see \"encoding\")");
    return utf8;
  }
  AnsiConversion converted = Utf8ToCodePage(utf8, *codePage);
  if (!converted.text)
    Fail(where, "character " + CodePointName(converted.unmapped) + " has no form in code page " +
                    std::to_string(*codePage) + ", the language's");
  return std::move(*converted.text);
}

// The name table is searched first, then the key is read as a decimal number. The range check
// matters to the caller, which uses the number less one as an index into the language's texts and
// into kNamed: "1" leads to index 0, while "0" is refused here.
int TextNumber(const std::string& key, const std::string& path) {
  for (const text::Named& named : text::kNamed)
    if (named.Name == key) return named.Number;
  const auto number = ParseDecimal(key);
  if (!number) Fail(path, "unknown text name (see src/package/text_index.h) or number");
  if (*number < 1 || *number > kTextsPerLanguage)
    Fail(path, "text number out of range 1.." + std::to_string(kTextsPerLanguage));
  return static_cast<int>(*number);
}

// Texts by name (as in src/package/text_index.h) or by number 1..83, stored in the
// language's own ANSI code page; errors name the language, the text and the character.
void ReadTexts(const Json& value, const std::string& at, const std::string& name, const ProjectTexts& texts,
               LanguageDefinition& language) {
  const std::string path = Member(at, "texts");
  const auto codePage = AnsiCodePageOf(language.identifier);
  for (const auto& [key, text] : ExpectObject(value, path).items()) {
    const int number = TextNumber(key, Member(path, key));
    std::string stored = String(text, Member(path, key));
    if (texts.CodePage() != ProjectTexts::kUtf8) {
      const std::string where = at + " (" + name + "), text " + std::to_string(number) + " (" +
                                std::string(text::kNamed[number - 1].Name) + ")";
      stored = InLanguageCodePage(stored, language.identifier, codePage, where);
    }
    language.texts[static_cast<size_t>(number - 1)] = std::move(stored);
  }
}

}  // namespace

std::vector<LanguageDefinition> ReadLanguages(const Json& value, const ProjectTexts& texts) {
  std::vector<LanguageDefinition> languages;
  for (const Json& item : ExpectArray(value, "languages")) {
    const std::string at = Item("languages", languages.size());
    if (item.is_string()) {
      auto language = DefaultLanguageNamed(item.get<std::string>());
      if (!language)
        Fail(at, "unknown language \"" + item.get<std::string>() + "\"; the builder knows " +
                     std::string(DefaultLanguageNames()) + ", others need {\"name\", \"id\", \"texts\"}");
      languages.push_back(std::move(*language));
      continue;
    }
    CheckKeys(ExpectObject(item, at), at, {"name", "id", "texts"});
    const std::string name = String(Require(item, at, "name"), Member(at, "name"));
    const auto named = DefaultLanguageNamed(name);
    const Json* id = Find(item, "id");
    if (!id && !named) Fail(Member(at, "id"), "missing (only the builder's own languages may leave it out)");
    const int32_t identifier = id ? static_cast<int32_t>(Integer(*id, Member(at, "id"), 0, 65535)) : named->identifier;
    // Texts not given: the builder's set for the identifier's language, else English.
    LanguageDefinition language = DefaultLanguageFor(identifier).value_or(EnglishLanguage());
    // The name shows in the language dialog: in the language's own code page, as its texts.
    const auto codePage = AnsiCodePageOf(identifier);
    language.name = texts.CodePage() == ProjectTexts::kUtf8 || !codePage
                        ? texts.Ansi(name, Member(at, "name"))
                        : InLanguageCodePage(name, identifier, codePage, Member(at, "name"));
    language.identifier = identifier;
    if (const Json* given = Find(item, "texts")) ReadTexts(*given, at, name, texts, language);
    languages.push_back(std::move(language));
  }
  return languages;
}

}  // namespace setup::builder
