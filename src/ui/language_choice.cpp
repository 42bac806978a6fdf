#include "ui/language_choice.h"

#include <algorithm>

#include "base/lenient_int.h"
#include "package/record_fields.h"
#include "package/record_view.h"

namespace setup::ui {

namespace {

namespace f = field::language;

size_t OfferedCount(const RecordView& languages) { return std::min(languages.Count(), kMaxOfferedLanguages); }

}  // namespace

std::vector<std::string> OfferedLanguageNames(const std::vector<std::string>& languageList) {
  const RecordView languages(languageList, record::LanguageList);
  std::vector<std::string> names;
  for (size_t i = 0; i < OfferedCount(languages); ++i) names.push_back(languages.Field(i, f::Name));
  return names;
}

int PreselectedLanguage(const std::vector<std::string>& languageList, uint16_t userLanguage) {
  const RecordView languages(languageList, record::LanguageList);
  const size_t count = OfferedCount(languages);
  int chosen = -1;
  for (size_t i = 0; i < count; ++i)
    if (ParseLenientInt(languages.Field(i, f::Identifier)) == static_cast<int32_t>(userLanguage))
      chosen = static_cast<int>(i);
  for (size_t i = 0; i < count && chosen < 0; ++i)
    if (languages.Field(i, f::Name) == kFallbackLanguageName) chosen = static_cast<int>(i);
  return chosen < 0 ? 0 : chosen;
}

}  // namespace setup::ui
