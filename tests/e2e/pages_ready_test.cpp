// The summary of the ready page of a running setup, read from outside: the folder line, the
// group line unless the user refused a group, and the optional shortcuts that were offered
// and are ticked.

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <functional>
#include <vector>

#include "package/setting_index.h"
#include "process_helpers.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
namespace setting = setup::setting;
using namespace test_support;

// The tests bring a running wizard to its ready page and compare the whole text of the summary box
// with one composed here from the run's own texts and installation folder. One test starts on that
// page with a different set of package flags per case. The other walks between the group page and
// the ready page to see that the summary follows a changed choice. The small line functions supply
// the expected pieces, and the folder line comes first because the others begin with the line
// breaks that set them apart.
constexpr char kGroupName[] = "Tools\\Pages App";

// The Quick Launch folder exists only where someone made it; the box is offered only then.
class QuickLaunchFolder {
 public:
  QuickLaunchFolder() {
    char appData[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData);
    path_ = std::string(appData) + "\\Microsoft\\Internet Explorer\\Quick Launch";
    // Success is reported only when the call made the folder; one that was there already gives
    // another code. So created_ stays false for a user's own folder, and the destructor leaves it
    // alone.
    created_ = SHCreateDirectoryExA(nullptr, path_.c_str(), nullptr) == ERROR_SUCCESS;
  }
  ~QuickLaunchFolder() {
    if (created_) RemoveDirectoryA(path_.c_str());
  }
  // A copy would remove the folder when it is destroyed, while the first object still needs it.
  QuickLaunchFolder(const QuickLaunchFolder&) = delete;
  QuickLaunchFolder& operator=(const QuickLaunchFolder&) = delete;

 private:
  std::string path_;
  bool created_ = false;
};

struct SummaryCase {
  const char* name;
  // Switched on in addition to the ready page, which each case shows.
  std::vector<int> flags;
  // The expected summary from the run's texts and folder.
  std::function<std::string(const WizardRun&)> expected;
};

// GoogleTest finds this function by its name and prints the case with it, instead of the raw bytes
// of the struct.
void PrintTo(const SummaryCase& c, std::ostream* out) { *out << c.name; }

std::string FolderLine(const WizardRun& run) { return run.Text(43) + "    " + run.AppFolder(); }
// The first break ends the line before and the second leaves one line empty.
std::string GroupLines(const WizardRun& run) { return "\r\n\r\n" + run.Text(44) + "    " + kGroupName; }
std::string ShortcutHeading(const WizardRun& run) { return "\r\n\r\n" + run.Text(45); }

class PagesReadySummary : public testing::TestWithParam<SummaryCase> {};

TEST_P(PagesReadySummary, ListsWhatTheEarlierPagesChose) {
  // Must exist before the run starts, since the setup offers the box only if it finds the folder,
  // and is removed after the run object is gone.
  QuickLaunchFolder quickLaunch;
  setup::builder::PackageProject project = FlowProject({setting::ShowReadyPage});
  for (int flag : GetParam().flags) project.Set(flag, "1");
  project.Set(setting::DefaultGroupName, kGroupName);
  WizardRun run(std::move(project));
  HWND wizard = WaitForWizard(run.Pid());
  ASSERT_NE(wizard, nullptr);
  ASSERT_TRUE(WaitForPanel(wizard, id::ReadyPanel));
  HWND summary = ControlOf(wizard, id::SummaryViewer);
  const std::string expected = GetParam().expected(run);
  // The page can be visible before its text is filled in, so the comparison is repeated for up to
  // five seconds.
  EXPECT_TRUE(WaitFor([&] { return TextOf(summary) == expected; }, 5000)) << "shown:\n"
                                                                          << TextOf(summary) << "\nexpected:\n"
                                                                          << expected;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PagesReadySummary,
    testing::Values(SummaryCase{"FolderOnly", {}, FolderLine},
                    SummaryCase{"FolderAndGroup",
                                {setting::CreateProgramGroup},
                                [](const WizardRun& run) { return FolderLine(run) + GroupLines(run); }},
                    SummaryCase{"AllThreeShortcutsOfferedAndTicked",
                                {setting::OfferShortcutOptions, setting::OfferDesktopShortcut,
                                 setting::OfferStartMenuShortcut, setting::OfferQuickLaunchShortcut},
                                [](const WizardRun& run) {
                                  // The heading ends without a break, so the first shortcut stands
                                  // on the heading's line and the others are indented below it.
                                  return FolderLine(run) + ShortcutHeading(run) + "    " + run.Text(31) + "\r\n    " +
                                         run.Text(32) + "\r\n    " + run.Text(33);
                                }},
                    SummaryCase{"TickedBoxesThatWereNotOfferedAreLeftOut",
                                {setting::OfferShortcutOptions, setting::OfferStartMenuShortcut},
                                [](const WizardRun& run) {
                                  // The break after text 32 stays although no shortcut follows; in
                                  // the case above, only text 33, the last entry, has none.
                                  return FolderLine(run) + ShortcutHeading(run) + "    " + run.Text(32) + "\r\n";
                                }},
                    SummaryCase{"ShortcutsNotOfferedAtAll",
                                {setting::OfferDesktopShortcut, setting::OfferStartMenuShortcut},
                                FolderLine}),
    [](const testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

TEST(PagesReady, TheNoGroupBoxTakesTheGroupLineAwayAndBack) {
  setup::builder::PackageProject project =
      FlowProject({setting::CreateProgramGroup, setting::ShowGroupPage, setting::ShowReadyPage});
  project.Set(setting::DefaultGroupName, kGroupName);
  WizardRun run(std::move(project));
  HWND wizard = WaitForWizard(run.Pid());
  ASSERT_NE(wizard, nullptr);
  ASSERT_TRUE(WaitForPanel(wizard, id::GroupPanel));
  // The handles are taken once, on the group page, and used on both pages: the summary control
  // exists before its page is shown.
  HWND box = ControlOf(wizard, id::NoGroupBox), summary = ControlOf(wizard, id::SummaryViewer);
  HWND next = ControlOf(wizard, id::NextButton), back = ControlOf(wizard, id::BackButton);

  Click(box);
  ASSERT_TRUE(WaitFor([&] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
  Click(next);
  ASSERT_TRUE(WaitForPanel(wizard, id::ReadyPanel));
  // The package does create a group, so only the ticked box can account for the missing group
  // line.
  EXPECT_TRUE(WaitFor([&] { return TextOf(summary) == FolderLine(run); }, 5000)) << TextOf(summary);

  Click(back);
  ASSERT_TRUE(WaitForPanel(wizard, id::GroupPanel));
  // The second click on the same box clears it again; the tick is still there from the first
  // visit.
  Click(box);
  ASSERT_TRUE(WaitFor([&] { return SendMessageA(box, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }));
  Click(next);
  ASSERT_TRUE(WaitForPanel(wizard, id::ReadyPanel));
  // The control may still hold the text of the first visit for a moment, so waiting for the full
  // new text also shows that it was rebuilt.
  EXPECT_TRUE(WaitFor([&] { return TextOf(summary) == FolderLine(run) + GroupLines(run); }, 5000)) << TextOf(summary);
}

}  // namespace
