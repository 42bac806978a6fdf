#pragma once
// The text of the ready page: what is about to be installed where.

#include <string>

namespace setup::ui {

struct SummaryInput {
  std::string FolderHeading;  // text 43
  std::string Folder;
  bool ShowGroup = false;    // program group created and not refused by the user
  std::string GroupHeading;  // text 44
  std::string Group;
  bool OfferShortcuts = false;
  // Each is listed only while ticked and offered.
  bool Desktop = false, StartMenu = false, QuickLaunch = false;
  std::string ShortcutsHeading;                             // text 45
  std::string DesktopName, StartMenuName, QuickLaunchName;  // texts 31, 32, 33
};

std::string ComposeSummary(const SummaryInput& input);

}  // namespace setup::ui
