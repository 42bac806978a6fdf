/*
 * Splits a command text into program, folder and command line, asking `isFile` which leading part
 * is the program.
 */
#include "ui/program_command.h"

#include "base/path_parts.h"

namespace setup::ui {
namespace {

ProgramCommand Command(std::string program, std::string commandLine) {
  std::string folder = FolderPart(program);
  return {std::move(program), std::move(folder), std::move(commandLine)};
}

}  // namespace

ProgramCommand QuoteLeadingProgram(const std::string& text, const std::function<bool(const std::string&)>& isFile) {
  if (!text.empty() && text[0] == '"') {
    const size_t close = text.find('"', 1);
    return Command(text.substr(1, close == std::string::npos ? std::string::npos : close - 1), text);
  }
  // Tries the longest part first, then cuts at each earlier space: `C:\My App\a.exe /s` fails
  // whole, then matches without `/s` and becomes `"C:\My App\a.exe" /s`.
  for (size_t end = text.size(); end > 0; end = text.rfind(' ', end - 1)) {
    if (end == std::string::npos) break;
    const std::string candidate = text.substr(0, end);
    if (!candidate.empty() && candidate.back() != ' ' && isFile(candidate))
      return Command(candidate, "\"" + candidate + "\"" + text.substr(end));
  }
  return Command(text.substr(0, text.find(' ')), text);
}

}  // namespace setup::ui
