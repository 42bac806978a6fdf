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

}  // namespace setup::builder
