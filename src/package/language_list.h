#pragma once
// The LanguageList read as its records: name as shown and identifier per language.

#include <cstddef>
#include <string>
#include <vector>

#include "package/record_fields.h"
#include "package/record_view.h"

namespace setup {

// The shown name of language `index`; empty past the end of the list.
inline std::string LanguageNameAt(const std::vector<std::string>& languageList, size_t index) {
  const RecordView languages(languageList, record::LanguageList);
  return index < languages.Count() ? languages.Field(index, field::language::Name) : std::string();
}

}  // namespace setup
