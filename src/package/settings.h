#pragma once
// The package's configuration as the runtime reads it: 121 numbered settings and the numbered
// texts of the languages. Every reader addresses them by number (setting_index.h).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "package/setting_index.h"

namespace setup {

class SetupSettings {
 public:
  // A setting is "set" unless it is exactly "0"; an empty setting counts as set.
  bool IsOptionSet(int index) const { return values_.at(index) != "0"; }
  int32_t OptionInt(int index) const;
  const std::string& Text(int index) const { return values_.at(index); }
  void Set(int index, std::string value) { values_.at(index) = std::move(value); }

 private:
  std::array<std::string, setting::Count> values_;
};

inline constexpr int kTextsPerLanguage = 83;

// Element 0 is never read; text j (1..83) of language x sits at x * 83 + j, and once a language
// is chosen its texts are copied over elements 1..83 so every reader asks for text j alone.
class LanguageTexts {
 public:
  void Resize(int languageCount);
  std::string& Element(size_t index) { return elements_.at(index); }
  size_t ElementCount() const { return elements_.size(); }
  // Text j of the language in use; an empty text for numbers outside 1..83 or a package
  // without languages.
  const std::string& Text(int number) const;
  // Copies texts 1..83 of language `languageIndex` into place; false when the package has
  // no such language.
  bool SelectLanguage(int languageIndex);

 private:
  std::vector<std::string> elements_;
};

}  // namespace setup
