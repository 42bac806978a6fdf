#pragma once
// The names and codes a "/L=" value may give for a language, besides the name its package lists.

#include <cstdint>

#include "runtime/command_line.h"

namespace setup {

// From the runtime's own table of languages, else from what Windows knows of the identifier.
LanguageNames NamesOfLanguage(int32_t identifier);

}  // namespace setup
