#pragma once
// The languages that come with the builder, each with a wizard text for every number the
// runtime shows, so a project can name a language without writing its texts; and the ANSI
// code page each language's texts are stored in.

#include <optional>
#include <string_view>

#include "language_definition.h"

namespace setup::builder {

LanguageDefinition EnglishLanguage();  // "English", 1033
LanguageDefinition GermanLanguage();   // "Deutsch", 1031
LanguageDefinition FrenchLanguage();   // "Français", 1036

// By its English name or its own name, in any case: "German", "deutsch".
std::optional<LanguageDefinition> DefaultLanguageNamed(std::string_view name);
// The default texts of the identifier's primary language (2055, Swiss German, gets German).
std::optional<LanguageDefinition> DefaultLanguageFor(int32_t identifier);
// The names DefaultLanguageNamed knows, for messages.
std::string_view DefaultLanguageNames();

// The Windows ANSI code page of a language's texts; nullopt when the builder cannot write it.
std::optional<int> AnsiCodePageOf(int32_t identifier);

}  // namespace setup::builder
