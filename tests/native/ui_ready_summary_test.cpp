// The ready page's summary: folder line, optional group line, optional shortcut list.

#include <gtest/gtest.h>

#include "ui/ready_summary.h"

namespace {

using setup::ui::ComposeSummary;
using setup::ui::SummaryInput;

// Fills in every text but leaves the flags at their defaults, so each test switches on just the
// parts it is about. The shortcuts heading brings its own line break, unlike the other two
// headings.
SummaryInput Base() {
  SummaryInput input;
  input.FolderHeading = "Folder:";
  input.Folder = "C:\\App";
  input.GroupHeading = "Group:";
  input.Group = "Tools\\App";
  input.ShortcutsHeading = "Shortcuts:\r\n";
  input.DesktopName = "Desktop";
  input.StartMenuName = "Start menu";
  input.QuickLaunchName = "Quick Launch";
  return input;
}

TEST(ReadySummaryTest, OnlyTheFolderLineWithoutGroupAndShortcuts) {
  SummaryInput input = Base();
  input.Desktop = true;  // ticked, but shortcut options are not offered
  EXPECT_EQ(ComposeSummary(input), "Folder:    C:\\App");
}

TEST(ReadySummaryTest, GroupAndEveryShortcutEndWithoutLineBreak) {
  SummaryInput input = Base();
  input.ShowGroup = true;
  input.OfferShortcuts = input.Desktop = input.StartMenu = input.QuickLaunch = true;
  // Blocks are parted by an empty line. Quick Launch is the last possible entry and adds no line
  // break after itself.
  EXPECT_EQ(ComposeSummary(input),
            "Folder:    C:\\App\r\n\r\nGroup:    Tools\\App\r\n\r\nShortcuts:\r\n    Desktop\r\n    Start menu\r\n"
            "    Quick Launch");
}

TEST(ReadySummaryTest, OfferedButNoneTickedAddsNoShortcutBlock) {
  SummaryInput input = Base();
  input.OfferShortcuts = true;
  // The heading depends on a ticked shortcut, not on the offer alone, so no heading stands over an
  // empty list.
  EXPECT_EQ(ComposeSummary(input), "Folder:    C:\\App");
  input.StartMenu = true;
  // The start menu entry carries its line break with it, so the text ends in one when Quick Launch
  // does not follow.
  EXPECT_EQ(ComposeSummary(input), "Folder:    C:\\App\r\n\r\nShortcuts:\r\n    Start menu\r\n");
}

}  // namespace
