#pragma once
// Which of the package's languages the language dialog offers and preselects: the one whose
// identifier is the user's default language, else the one named "English", else the first.
// A silent run takes the same one without asking.

#include <cstdint>
#include <string>
#include <vector>

namespace setup::ui {

inline constexpr char kFallbackLanguageName[] = "English";

// The chosen index is kept in one byte whose value 255 means "none", so languages past the
// 255th cannot be offered.
inline constexpr size_t kMaxOfferedLanguages = 255;

// The names of the offered languages; `languageList` holds name and identifier per language.
std::vector<std::string> OfferedLanguageNames(const std::vector<std::string>& languageList);

// The index among the offered languages: the last whose identifier (read as every number in a
// package is read) equals `userLanguage`, else the first named exactly "English" (letter case
// counts), else 0.
int PreselectedLanguage(const std::vector<std::string>& languageList, uint16_t userLanguage);

}  // namespace setup::ui
