#pragma once
// The "languages" of a project file: each the name of a language that comes with the builder,
// or its name, identifier and texts over the default set of that identifier's language.

#include <vector>

#include "language_definition.h"
#include "project_texts.h"

namespace setup::builder {

std::vector<LanguageDefinition> ReadLanguages(const Json& value, const ProjectTexts& texts);

}  // namespace setup::builder
