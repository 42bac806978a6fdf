#pragma once
// The wizard texts written for the builder's default languages, one table per language, in
// UTF-8. Numbers left out are texts the runtime never shows; they stay empty.

#include <span>

#include "package/text_index.h"

namespace setup::builder {

struct DefaultText {
  int number;
  const char* utf8;
};

std::span<const DefaultText> EnglishTexts();
std::span<const DefaultText> GermanTexts();
std::span<const DefaultText> FrenchTexts();
std::span<const DefaultText> SpanishTexts();
std::span<const DefaultText> ItalianTexts();
std::span<const DefaultText> BrazilianPortugueseTexts();
std::span<const DefaultText> DutchTexts();
std::span<const DefaultText> DanishTexts();
std::span<const DefaultText> SwedishTexts();
std::span<const DefaultText> NorwegianTexts();
std::span<const DefaultText> FinnishTexts();
std::span<const DefaultText> PolishTexts();
std::span<const DefaultText> CzechTexts();
std::span<const DefaultText> HungarianTexts();
std::span<const DefaultText> TurkishTexts();
std::span<const DefaultText> GreekTexts();
std::span<const DefaultText> RussianTexts();
std::span<const DefaultText> UkrainianTexts();
std::span<const DefaultText> JapaneseTexts();
std::span<const DefaultText> SimplifiedChineseTexts();
std::span<const DefaultText> TraditionalChineseTexts();
std::span<const DefaultText> KoreanTexts();

}  // namespace setup::builder
