#include "runtime/command_line_help.h"

#include "base/exit_code.h"

namespace setup {
namespace {

struct HelpRow {
  const char* name;
  const char* meaning;
};

constexpr HelpRow kSwitches[] = {
    {"/S", "silent: no window and no message box; installs at once"},
    {"/SP", "silent with progress: only the progress window, no question, no box"},
    {"/NC", "the run cannot be cancelled"},
    {"/NR", "no side image on the welcome and finish pages"},
    {"/P=folder", "the proposed installation folder"},
    {"/G=name", "the proposed program group"},
    {"/L=name", "the language whose name contains name"},
    {"/LOG=path", "writes a log of the run to path"},
    {"/LOG", "the same log, in the temporary folder"},
    {"/?, /HELP", "this text; nothing is installed"},
};

void AppendRows(std::string& text, const HelpRow* rows, size_t count) {
  for (size_t i = 0; i < count; ++i) text += std::string("  ") + rows[i].name + "\t" + rows[i].meaning + "\r\n";
}

}  // namespace

std::string CommandLineHelpText() {
  std::string text = "Switches (any letter case; a later one of the same kind wins):\r\n";
  AppendRows(text, kSwitches, std::size(kSwitches));
  text += "\r\nExit codes:\r\n";
  for (const ExitCodeMeaning& exit : kExitCodeMeanings)
    text += "  " + std::to_string(static_cast<unsigned>(exit.code)) + "\t" + exit.meaning + "\r\n";
  return text;
}

}  // namespace setup
