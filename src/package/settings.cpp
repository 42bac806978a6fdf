#include "package/settings.h"

#include "base/lenient_int.h"

namespace setup {

int32_t SetupSettings::OptionInt(int index) const { return ParseLenientInt(values_.at(index)); }

void LanguageTexts::Resize(int languageCount) {
  elements_.assign(static_cast<size_t>(languageCount > 0 ? languageCount : 0) * kTextsPerLanguage + 1, std::string());
}

const std::string& LanguageTexts::Text(int number) const {
  static const std::string kEmpty;
  if (number < 1 || number > kTextsPerLanguage || static_cast<size_t>(number) >= elements_.size()) return kEmpty;
  return elements_[number];
}

bool LanguageTexts::SelectLanguage(int languageIndex) {
  if (languageIndex < 0) return false;
  const size_t base = static_cast<size_t>(languageIndex) * kTextsPerLanguage;
  // The language's last text must exist: with two languages there are 167 elements, so index 1
  // passes (83 + 83 = 166) and index 2 fails (249).
  if (base + kTextsPerLanguage >= elements_.size()) return false;
  // Language 0 starts out in 1..83; once another language is copied there, its texts are gone.
  if (base == 0) return true;
  for (int j = 1; j <= kTextsPerLanguage; ++j) elements_[j] = elements_[base + j];
  return true;
}

}  // namespace setup
