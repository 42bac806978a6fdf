#include "project_texts.h"

#include "ansi_text.h"
#include "folder_names.h"

namespace setup::builder {

std::string ProjectTexts::Ansi(std::string utf8, const std::string& path) const {
  if (codePage_ == kUtf8) return utf8;
  AnsiConversion converted = Utf8ToCodePage(utf8, codePage_);
  if (!converted.text)
    Fail(path, "character " + CodePointName(converted.unmapped) + " has no form in code page " +
                   std::to_string(codePage_) + " (see \"encoding\")");
  return std::move(*converted.text);
}

// The qualified builder::Text is needed, since the plain name would find this method. Conversion
// comes last, so the replaced text is converted as a whole.
std::string ProjectTexts::Text(const Json& value, const std::string& path) const {
  const FolderNameResult replaced = ReplaceFolderNames(builder::Text(value, path));
  if (!replaced.unknownName.empty())
    Fail(path, "unknown folder name " + replaced.unknownName + " (the README lists them; \"{{\" writes a \"{\")");
  return Ansi(replaced.text, path);
}

}  // namespace setup::builder
