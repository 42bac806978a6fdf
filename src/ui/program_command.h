#pragma once
// The finish page's program text made safe to hand to the system: an unquoted path with a
// space ("C:\Program Files\App\app.exe") would let Windows try "C:\Program.exe" first.

#include <functional>
#include <string>

namespace setup::ui {

struct ProgramCommand {
  std::string Program;      // the program part, without quotes
  std::string Folder;       // the program's folder, its current folder when started; may be empty
  std::string CommandLine;  // what is started: the program quoted, then its arguments
};

// A text that starts with a quote is taken as it stands. Otherwise the longest leading part
// that ends at a space or the end and names an existing file (`isFile`) is the program and
// gets quoted; the rest are its arguments. When no part names a file the text is left as it
// is, the program being its part up to the first space.
ProgramCommand QuoteLeadingProgram(const std::string& text, const std::function<bool(const std::string&)>& isFile);

}  // namespace setup::ui
