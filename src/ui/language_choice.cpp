/*
 * Reads the flat name and identifier list in pairs, name at 2i and identifier at 2i + 1, under one
 * shared limit.
 */
#include "ui/language_choice.h"

#include <algorithm>

#include "base/lenient_int.h"

namespace setup::ui {

namespace {

// Halving drops an unpaired last entry: five strings offer two languages.
size_t OfferedCount(const std::vector<std::string>& languageList) {
  return std::min(languageList.size() / 2, kMaxOfferedLanguages);
}

}  // namespace

std::vector<std::string> OfferedLanguageNames(const std::vector<std::string>& languageList) {
  std::vector<std::string> names;
  for (size_t i = 0; i < OfferedCount(languageList); ++i) names.push_back(languageList[2 * i]);
  return names;
}

int PreselectedLanguage(const std::vector<std::string>& languageList, uint16_t userLanguage) {
  const size_t count = OfferedCount(languageList);
  int chosen = -1;
  // Runs on after a match, so identifiers 1033, 1031, 1031 with user language 1031 choose index 2.
  for (size_t i = 0; i < count; ++i)
    if (ParseLenientInt(languageList[2 * i + 1]) == static_cast<int32_t>(userLanguage)) chosen = static_cast<int>(i);
  for (size_t i = 0; i < count && chosen < 0; ++i)
    if (languageList[2 * i] == kFallbackLanguageName) chosen = static_cast<int>(i);
  return chosen < 0 ? 0 : chosen;
}

}  // namespace setup::ui
