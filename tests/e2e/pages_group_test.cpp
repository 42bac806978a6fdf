// The program group page of a running setup, driven from outside: the list of existing
// groups, the name a choice gives, the no-group box with its colours, and the lock.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>

#include "file_system.h"
#include "package/setting_index.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "screenshot.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
namespace setting = setup::setting;
using namespace test_support;

// Kept with its code in place, because the page is expected to show exactly this text until the
// user picks a group.
constexpr char kStoredGroupName[] = "Pages @$&%22";  // code 22: the computer's name

// Works out in the test what the wizard should make of kStoredGroupName. Both run on the same
// machine, so the computer names agree. GetComputerNameA takes the buffer length in size,
// terminator included.
std::string ExpandedGroupName() {
  char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = sizeof name;
  GetComputerNameA(name, &size);
  return std::string("Pages ") + name;
}

std::string ProgramsFolder() {
  char folder[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_PROGRAMS, nullptr, SHGFP_TYPE_CURRENT, folder);
  return folder;
}

// Two groups of our own and a file beside them in the Start menu, for the test's lifetime.
class ProgramGroups {
 public:
  // The trailing backslash is stored in folder_, so names are appended to it directly here, in the
  // destructor and in Listed.
  ProgramGroups() : folder_(ProgramsFolder() + "\\") {
    for (const char* group : kGroups) CreateDirectoryA((folder_ + group).c_str(), nullptr);
    test_support::WriteFileBytes(folder_ + kFile, {'x'});
  }
  ~ProgramGroups() {
    for (const char* group : kGroups) RemoveDirectoryA((folder_ + group).c_str());
    DeleteFileA((folder_ + kFile).c_str());
  }
  ProgramGroups(const ProgramGroups&) = delete;
  ProgramGroups& operator=(const ProgramGroups&) = delete;

  // The folders of the Start menu in the order the file system lists them.
  std::vector<std::string> Listed() const {
    // The order is kept as found and not sorted, since the test compares it item by item with the
    // wizard's list. Groups that other programs put there are included too.
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((folder_ + "*.*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::string name = entry.cFileName;
      // A directory search also returns files and the entries "." and "..". Dropping them here is
      // what makes kFile a real check: the wizard must leave it out as well.
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return names;
  }

 private:
  static constexpr const char* kGroups[] = {"Pages Tools", "Pages Games"};
  static constexpr char kFile[] = "Pages Note.txt";
  std::string folder_;
};

// The colour inside the edit's border, right of its text, as it is on the screen.
uint32_t EditFill(HWND edit) {
  // Samples one pixel in the middle row, 6 from the right edge. In an image 200 wide and 20 high
  // that is index 10 * 200 + 194 = 2194.
  const test_support::Image image = test_support::CaptureWindow(edit);
  // GetSysColor leaves the top byte zero, so this value equals no system colour and a capture that
  // is too narrow cannot pass as a match.
  if (image.Width < 10) return 0xFFFFFFFFu;
  const uint32_t rgb = image.Pixels[static_cast<size_t>(image.Height / 2) * image.Width + image.Width - 6];
  // Image pixels hold red in the high byte and a COLORREF holds it in the low one, so 0xF0E0D0
  // becomes 0xD0E0F0 before it is compared with GetSysColor.
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The control handles of the group page, looked up once. Both tests build it after WaitForPanel
// has succeeded.
struct GroupPage {
  HWND label, edit, list, box, next;

  explicit GroupPage(HWND wizard)
      : label(ControlOf(wizard, id::GroupLabel)),
        edit(ControlOf(wizard, id::GroupEdit)),
        list(ControlOf(wizard, id::GroupList)),
        box(ControlOf(wizard, id::NoGroupBox)),
        next(ControlOf(wizard, id::NextButton)) {}

  // Every group control enabled or greyed, with the colours that go with it.
  void ExpectGroupControls(bool enabled) const {
    // The edit alone is polled. The list and the label are read once right after it, so they must
    // have changed by the time the edit has.
    EXPECT_TRUE(WaitFor([&] { return Enabled(edit) == enabled; }, 5000));
    EXPECT_EQ(Enabled(list), enabled);
    EXPECT_EQ(Enabled(label), enabled);
    // Forces a repaint now, so that the capture below does not sample the fill from before the
    // change.
    RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(WaitFor([&] { return EditFill(edit) == GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE); }, 3000))
        << std::hex << EditFill(edit);
    // This message carries no pointer, so it can go to another process as it is, unlike the item
    // messages that need a remote buffer.
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(list, LVM_GETTEXTCOLOR, 0, 0)),
              enabled ? RGB(0, 0, 0) : RGB(0x80, 0x80, 0x80));
  }

  // A click toggles the box, so ticked names the state expected afterwards. It must differ from
  // the current one, or the wait runs out and the check fails.
  void ClickBox(bool ticked) const {
    Click(box);
    EXPECT_TRUE(WaitFor([&] { return (SendMessageA(box, BM_GETCHECK, 0, 0) == BST_CHECKED) == ticked; }, 5000));
  }
};

TEST(PagesGroup, TheListOfGroupsAChoiceAndTheNoGroupBox) {
  // Created before the run, so that the folders exist when the wizard fills its list, and
  // destroyed after it because locals go in reverse order.
  ProgramGroups groups;
  setup::builder::PackageProject project = FlowProject({setting::CreateProgramGroup, setting::ShowGroupPage});
  project.Set(setting::DefaultGroupName, kStoredGroupName);
  WizardRun run(std::move(project));
  HWND wizard = WaitForWizard(run.Pid());
  ASSERT_NE(wizard, nullptr);
  ASSERT_TRUE(WaitForPanel(wizard, id::GroupPanel));
  const GroupPage page(wizard);

  const std::vector<std::string> expected = groups.Listed();
  // Guards the comparison below: if the search had failed, an empty list on both sides would count
  // as equal.
  ASSERT_GE(expected.size(), 2u);
  std::vector<std::string> shown;
  const int count = static_cast<int>(SendMessageA(page.list, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) shown.push_back(test_support::ListViewItemText(page.list, i));
  EXPECT_EQ(shown, expected) << "the folders of the Start menu in file-system order, no file";
  EXPECT_EQ(TextOf(page.edit), kStoredGroupName) << "the name as stored until a choice";

  // With no item selected, the key release still expands the stored name but puts no group in
  // front of it.
  PostMessageA(page.list, WM_KEYUP, VK_DOWN, 0);
  EXPECT_TRUE(WaitFor([&] { return TextOf(page.edit) == ExpandedGroupName(); }, 5000))
      << "a key released with nothing selected: " << TextOf(page.edit);
  // A name that is missing gives an index equal to count, which the assertion below stops before
  // it is used as an item. The earlier comparison does not end the test, so this check is needed.
  const int tools = static_cast<int>(std::find(shown.begin(), shown.end(), "Pages Tools") - shown.begin());
  ASSERT_LT(tools, count);
  test_support::ListViewSelect(page.list, tools);
  // No key press comes before this release, so the selection stays on the item set above and the
  // page just reads it.
  PostMessageA(page.list, WM_KEYUP, VK_DOWN, 0);
  EXPECT_TRUE(WaitFor([&] { return TextOf(page.edit) == "Pages Tools\\" + ExpandedGroupName(); }, 5000))
      << TextOf(page.edit);
  const int games = static_cast<int>(std::find(shown.begin(), shown.end(), "Pages Games") - shown.begin());
  ASSERT_LT(games, count);
  // The expected text starts with "Pages Games" alone: a new choice replaces the group chosen
  // before and is not added behind it.
  test_support::ListViewClick(page.list, games);
  EXPECT_TRUE(WaitFor([&] { return TextOf(page.edit) == "Pages Games\\" + ExpandedGroupName(); }, 5000))
      << "a click chooses too: " << TextOf(page.edit);

  EXPECT_TRUE(Enabled(page.edit) && Enabled(page.list) && Enabled(page.label));
  page.ClickBox(true);
  page.ExpectGroupControls(false);
  page.ClickBox(false);
  page.ExpectGroupControls(true);

  SetText(page.edit, "");
  EXPECT_TRUE(WaitFor([&] { return !Enabled(page.next); }, 5000)) << "an empty name disables Next";
  page.ClickBox(true);
  // Next is already disabled here, so polling for that would succeed before the click had any
  // effect. Letting the wizard work off its messages first gives the check its meaning.
  ASSERT_TRUE(PostedMessagesHandled(wizard));
  EXPECT_FALSE(Enabled(page.next)) << "the box leaves Next as it is";
}

// Same page with LockProgramGroup added. The box can still be ticked and cleared, but clearing it
// must not bring the controls back, as it does in the test above.
TEST(PagesGroup, UnderTheLockTheGroupControlsStayGreyed) {
  setup::builder::PackageProject project =
      FlowProject({setting::CreateProgramGroup, setting::ShowGroupPage, setting::LockProgramGroup});
  project.Set(setting::DefaultGroupName, kStoredGroupName);
  WizardRun run(std::move(project));
  HWND wizard = WaitForWizard(run.Pid());
  ASSERT_NE(wizard, nullptr);
  ASSERT_TRUE(WaitForPanel(wizard, id::GroupPanel));
  const GroupPage page(wizard);
  EXPECT_TRUE(WaitFor([&] { return !Enabled(page.edit) && !Enabled(page.list) && !Enabled(page.label); }))
      << "locked from the start";
  page.ClickBox(true);
  page.ExpectGroupControls(false);
  page.ClickBox(false);
  page.ExpectGroupControls(false);
}

}  // namespace
