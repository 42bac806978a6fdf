/*
 * Joins the folder, group and shortcut choices into one text, with a blank line before each
 * optional block.
 */
#include "ui/ready_summary.h"

namespace setup::ui {

namespace {
constexpr char kIndent[] = "    ";
constexpr char kLineBreak[] = "\r\n";
constexpr char kBlankLine[] = "\r\n\r\n";
}  // namespace

std::string ComposeSummary(const SummaryInput& input) {
  std::string summary = input.FolderHeading + kIndent + input.Folder;
  if (input.ShowGroup) summary += kBlankLine + input.GroupHeading + kIndent + input.Group;
  std::string shortcuts;
  if (input.OfferShortcuts) {
    if (input.Desktop) shortcuts += kIndent + input.DesktopName + kLineBreak;
    if (input.StartMenu) shortcuts += kIndent + input.StartMenuName + kLineBreak;
    if (input.QuickLaunch) shortcuts += kIndent + input.QuickLaunchName;
  }
  // The shortcuts are collected first so that their heading appears only when at least one is
  // ticked; offered but unticked shortcuts add nothing.
  if (!shortcuts.empty()) summary += kBlankLine + input.ShortcutsHeading + shortcuts;
  return summary;
}

}  // namespace setup::ui
