#include "runtime/language_names_win.h"

#include <windows.h>

#include "package/language_identity.h"

namespace setup {
namespace {

std::string LocaleText(int32_t identifier, LCTYPE type) {
  char text[128] = {};
  const LCID locale = MAKELCID(static_cast<LANGID>(identifier), SORT_DEFAULT);
  return GetLocaleInfoA(locale, type, text, sizeof text) > 0 ? std::string(text) : std::string();
}

}  // namespace

LanguageNames NamesOfLanguage(int32_t identifier) {
  if (const auto known = KnownLanguage(identifier)) {
    // A variant the table names only by its primary language shares its code, not its region.
    const bool exact = known->Identifier == identifier;
    return {exact ? std::string(known->EnglishName) : LocaleText(identifier, LOCALE_SENGLANGUAGE),
            std::string(known->IsoCode), exact ? std::string(known->Tag) : std::string()};
  }
  if (identifier <= 0 || identifier > 0xFFFF) return {};
  return {LocaleText(identifier, LOCALE_SENGLANGUAGE), LocaleText(identifier, LOCALE_SISO639LANGNAME), {}};
}

}  // namespace setup
