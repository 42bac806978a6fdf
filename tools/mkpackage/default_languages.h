#pragma once
// The languages that come with the builder, each with a wizard text for every number the
// runtime shows, so a project can name a language without writing its texts; and the ANSI
// code page each language's texts are stored in.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language_definition.h"

namespace setup::builder {

LanguageDefinition EnglishLanguage();  // "English", 1033
LanguageDefinition GermanLanguage();   // "Deutsch", 1031
LanguageDefinition FrenchLanguage();   // "Français", 1036

// Every language that comes with the builder, English first.
std::vector<LanguageDefinition> DefaultLanguages();

// By its English name, its own name or its code with region, in any case: "German",
// "deutsch", "de-DE".
std::optional<LanguageDefinition> DefaultLanguageNamed(std::string_view name);
// The default texts of the identifier's language, else of its primary language (2055, Swiss
// German, gets German; 3076, Chinese of Hong Kong, Traditional Chinese).
std::optional<LanguageDefinition> DefaultLanguageFor(int32_t identifier);
// The names DefaultLanguageNamed knows, for messages.
std::string DefaultLanguageNames();

// The Windows ANSI code page of a language's texts; nullopt when the builder cannot write it.
std::optional<int> AnsiCodePageOf(int32_t identifier);

}  // namespace setup::builder
