#pragma once
// How the texts of a project are stored: folder names replaced by their path macros, and the
// bytes in the project's ANSI code page (Windows-1252 unless "encoding" names another) or, when
// the project asks for it, its UTF-8 bytes unchanged.

#include <string>

#include "json_fields.h"

namespace setup::builder {

class ProjectTexts {
 public:
  static constexpr int kUtf8 = 0;  // no conversion
  explicit ProjectTexts(int codePage = 1252) : codePage_(codePage) {}

  // The code page texts are converted to, or kUtf8.
  int CodePage() const { return codePage_; }
  // A text the runtime shows or uses as a Windows path; `path` names it in errors.
  std::string Ansi(std::string utf8, const std::string& path) const;
  // A text field of the project (a string, or an integer or boolean written as text).
  std::string Text(const Json& value, const std::string& path) const;

 private:
  int codePage_;
};

}  // namespace setup::builder
