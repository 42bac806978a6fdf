#pragma once
// Packages with several languages for the start-up tests: English from the builder and a
// German with the few texts the wizard's first page shows.

#include <initializer_list>
#include <string>
#include <utility>

#include "package_project.h"

namespace language_e2e {

// The builder's English texts under another name and identifier.
setup::builder::LanguageDefinition Language(const std::string& name, int32_t identifier);
// German (1031) with German welcome texts and button captions over the English ones.
setup::builder::LanguageDefinition German(const std::string& name = "Deutsch");

// The flow test project with the welcome page and these languages.
setup::builder::PackageProject ProjectWith(std::initializer_list<setup::builder::LanguageDefinition> languages);

// Text `number` of `language`.
const std::string& TextOf(const setup::builder::LanguageDefinition& language, int number);

}  // namespace language_e2e
