#pragma once
// One language of a package: the name the language dialog shows, its Windows identifier and
// its 83 wizard texts as stored (bytes in the language's ANSI code page).

#include <array>
#include <cstdint>
#include <string>

#include "package/settings.h"

namespace setup::builder {

struct LanguageDefinition {
  std::string name;                                  // as shown in the language dialog
  int32_t identifier = 0;                            // Windows language identifier
  std::array<std::string, kTextsPerLanguage> texts;  // texts[j - 1] is text j
};

}  // namespace setup::builder
