#pragma once
// How the texts of a project are stored: folder names replaced by their path macros, and the
// bytes in the Windows-1252 code page unless the project asks for its UTF-8 bytes unchanged.

#include <string>

#include "json_fields.h"

namespace setup::builder {

class ProjectTexts {
 public:
  explicit ProjectTexts(bool toWindows1252) : toWindows1252_(toWindows1252) {}

  bool ToWindows1252() const { return toWindows1252_; }
  // A text the runtime shows or uses as a Windows path; `path` names it in errors.
  std::string Ansi(std::string utf8, const std::string& path) const;
  // A text field of the project (a string, or an integer or boolean written as text).
  std::string Text(const Json& value, const std::string& path) const;

 private:
  bool toWindows1252_;
};

}  // namespace setup::builder
