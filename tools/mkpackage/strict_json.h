#pragma once
// Parsing a project file: a key given twice in one object is refused by its path, where a
// plain JSON parser keeps the last one and a packager's earlier block is silently lost.

#include <string>

#include "json_fields.h"

namespace setup::builder {

// Throws ProjectError for text that is not JSON and for a duplicated key.
Json ParseStrictJson(const std::string& text);

}  // namespace setup::builder
