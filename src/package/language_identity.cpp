/*
 * Looks up Windows languages by identifier in two constant tables. KnownLanguage tries the full
 * identifier, then a rule for Chinese, then the primary language alone. AnsiCodePageOfLanguage
 * asks it first and goes to the table of bare code pages only when it finds nothing. A language
 * found nowhere gives nullopt.
 */
#include "package/language_identity.h"

#include <iterator>

namespace setup {
namespace {

// The low ten bits of an identifier hold the primary language: 2055 is 0x807 and 1031 is 0x407,
// and both give 7.
constexpr int32_t kPrimaryLanguageMask = 0x3FF;

constexpr int kAnsi = 0, kEastEurope = 238, kRussian = 204, kGreek = 161, kTurkish = 162, kShiftJis = 128,
              kHangul = 129, kGb2312 = 134, kBig5 = 136;

// Order matters for the search by primary language, which takes the first match: an unlisted
// Portuguese identifier gets the Brazilian entry because 1046 stands before 2070.
constexpr LanguageIdentity kLanguages[] = {
    {1033, "English", "en", "en-US", 1252, kAnsi},
    {1031, "German", "de", "de-DE", 1252, kAnsi},
    {1036, "French", "fr", "fr-FR", 1252, kAnsi},
    {3082, "Spanish", "es", "es-ES", 1252, kAnsi},
    {1040, "Italian", "it", "it-IT", 1252, kAnsi},
    {1046, "Portuguese (Brazil)", "pt", "pt-BR", 1252, kAnsi},
    {2070, "Portuguese (Portugal)", "pt", "pt-PT", 1252, kAnsi},
    {1043, "Dutch", "nl", "nl-NL", 1252, kAnsi},
    {1030, "Danish", "da", "da-DK", 1252, kAnsi},
    {1053, "Swedish", "sv", "sv-SE", 1252, kAnsi},
    {1044, "Norwegian", "no", "nb-NO", 1252, kAnsi},
    {1035, "Finnish", "fi", "fi-FI", 1252, kAnsi},
    {1045, "Polish", "pl", "pl-PL", 1250, kEastEurope},
    {1029, "Czech", "cs", "cs-CZ", 1250, kEastEurope},
    {1038, "Hungarian", "hu", "hu-HU", 1250, kEastEurope},
    {1055, "Turkish", "tr", "tr-TR", 1254, kTurkish},
    {1032, "Greek", "el", "el-GR", 1253, kGreek},
    {1049, "Russian", "ru", "ru-RU", 1251, kRussian},
    {1058, "Ukrainian", "uk", "uk-UA", 1251, kRussian},
    {1041, "Japanese", "ja", "ja-JP", 932, kShiftJis},
    {2052, "Chinese (Simplified)", "zh", "zh-CN", 936, kGb2312},
    {1028, "Chinese (Traditional)", "zh", "zh-TW", 950, kBig5},
    {1042, "Korean", "ko", "ko-KR", 949, kHangul},
};

struct PrimaryCodePage {
  int32_t primary;
  int codePage;
};

// Primary languages the table above does not name, by the code page Windows stores them in.
constexpr PrimaryCodePage kOtherPrimaries[] = {
    {0x03 /* Catalan */, 1252},    {0x0F /* Icelandic */, 1252},  {0x21 /* Indonesian */, 1252},
    {0x2D /* Basque */, 1252},     {0x36 /* Afrikaans */, 1252},  {0x38 /* Faroese */, 1252},
    {0x3E /* Malay */, 1252},      {0x41 /* Swahili */, 1252},    {0x56 /* Galician */, 1252},
    {0x1A /* Croatian */, 1250},   {0x1B /* Slovak */, 1250},     {0x24 /* Slovenian */, 1250},
    {0x18 /* Romanian */, 1250},   {0x1C /* Albanian */, 1250},   {0x02 /* Bulgarian */, 1251},
    {0x23 /* Belarusian */, 1251}, {0x2F /* Macedonian */, 1251}, {0x25 /* Estonian */, 1257},
    {0x26 /* Latvian */, 1257},    {0x27 /* Lithuanian */, 1257}, {0x0D /* Hebrew */, 1255},
    {0x01 /* Arabic */, 1256},     {0x29 /* Persian */, 1256},    {0x1E /* Thai */, 874},
    {0x2A /* Vietnamese */, 1258},
};

}  // namespace

std::optional<LanguageIdentity> KnownLanguage(int32_t identifier) {
  for (const LanguageIdentity& language : kLanguages)
    if (language.Identifier == identifier) return language;
  // Chinese is two languages of one primary language: Hong Kong and Macao write Traditional.
  if ((identifier & kPrimaryLanguageMask) == 0x04) {
    const bool traditional = identifier == 0x0C04 || identifier == 0x1404;
    // An unlisted Chinese identifier such as 0x1004 gets the Simplified entry. The recursion ends
    // at once, since 1028 and 2052 both stand in the table.
    return KnownLanguage(traditional ? 1028 : 2052);
  }
  // 2057 (0x809) has primary language 9, as 1033 (0x409) has, so it gives the English entry.
  for (const LanguageIdentity& language : kLanguages)
    if ((language.Identifier & kPrimaryLanguageMask) == (identifier & kPrimaryLanguageMask)) return language;
  return std::nullopt;
}

std::optional<int> AnsiCodePageOfLanguage(int32_t identifier) {
  if (const auto known = KnownLanguage(identifier)) return known->AnsiCodePage;
  // 1050 is 0x41A, whose primary language 0x1A is missing from the first table and gives 1250
  // here.
  for (const PrimaryCodePage& other : kOtherPrimaries)
    if (other.primary == (identifier & kPrimaryLanguageMask)) return other.codePage;
  return std::nullopt;
}

}  // namespace setup
