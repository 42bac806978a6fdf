/*
 * Applies the project's choice of encoding to its texts: Text replaces folder names and then hands
 * the result to Ansi, which converts it or passes it through.
 */
#include "project_texts.h"

#include "ansi_text.h"
#include "folder_names.h"

namespace setup::builder {

std::string ProjectTexts::Ansi(std::string utf8, const std::string& path) const {
  if (!toWindows1252_) return utf8;
  AnsiConversion converted = Utf8ToWindows1252(utf8);
  if (!converted.text)
    Fail(path, "character " + CodePointName(converted.unmapped) + " has no Windows-1252 form (see \"encoding\")");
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
