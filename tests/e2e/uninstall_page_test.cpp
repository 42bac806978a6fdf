// The uninstall page from outside: ready, removing and done, with exactly the removal's lines
// in order, a caller waiting for Uninstall.exe until Next ends the program, and a confirmed
// cancel in the middle of the removal.

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "base/exit_code.h"
#include "file_system.h"
#include "package/text_index.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "ui/control_ids.h"
#include "uninstall_fixture.h"
#include "wizard_window.h"

namespace uninstall_e2e {
namespace {

namespace id = setup::ui::id;
namespace text = setup::text;
using test_support::Click;
using test_support::Enabled;
using test_support::OwnVisible;
using test_support::TextOf;
using test_support::WaitFor;

// The row count is read once, before the loop, so rows added meanwhile are missed. Callers
// comparing the whole list first wait until it has its final length.
std::vector<std::string> ListLines(HWND list) {
  std::vector<std::string> lines;
  const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) lines.push_back(test_support::ListViewItemText(list, i));
  return lines;
}

// The removal's lines for the fixture's installation, in the order of the removal.
std::vector<std::string> ExpectedLines(const Installation& installation) {
  // App() has no trailing backslash, so it is added here once for every path below.
  const std::string app = installation.App() + "\\";
  // The prefixes are read from the installation's own texts, so the expected rows follow the
  // wording of the package that was built, not a copy kept here.
  const std::string file = installation.Text(text::DeletedFilePrefix);
  const std::string folder = installation.Text(text::RemovedFolderPrefix);
  const std::string key = std::string("HKCU\\") + kTestKey;
  // A folder's row comes right after the last logged file in it, and pruning climbs:
  // "cache\deep\a.bin", then "cache\deep", then "cache". The "cache" folder is expected a second
  // time, with "logs", after the registry rows. The installation folder itself has no row. That
  // makes 23 rows, compared one by one, so a change in the removal's order must be made here too.
  return {
      file + app + "Uninstall.exe",
      file + app + "settings.ini",
      file + app + "readme.txt",
      file + app + "bin\\tool.dll",
      folder + app + "bin",
      file + app + "fonts\\testfont.ttf",
      folder + app + "fonts",
      file + app + "cache\\deep\\a.bin",
      folder + app + "cache\\deep",
      folder + app + "cache",
      file + installation.GroupFolder() + "\\Test Product.lnk",
      folder + installation.GroupFolder(),
      key + "\\Settings\\Path",
      key + "\\Deep\\Er\\Only",
      std::string("HKCU\\") + kArpKey + "\\DisplayName",
      std::string("HKCU\\") + kArpKey + "\\UninstallString",
      key + "\\Runtime\\Made",
      folder + app + "cache",
      folder + app + "logs",
      installation.Text(text::UnregisteredPrefix) + installation.FontFile(),
      std::string("HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts\\") + kFontName,
      // Last, so that a removal cut short can be run again.
      file + app + "Uninstall.ini",
      installation.Text(text::RemovalLastLine),
  };
}

TEST(UninstallPage, ReadyRemovingDoneAndTheCallerWaitsForNext) {
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  // The run log is written to a scratch folder because the installation folder is gone by the time
  // the log is read.
  test_support::ScratchFolder scratch;
  const std::string runLog = scratch.Path() + "removal.log";
  // Without "/S" the page is shown. The quotes enclose the whole option, so a path with spaces
  // stays one argument. Limited elevation matters: an elevated run with this log would leave the
  // program group alone, and its rows in ExpectedLines would not match.
  test_support::ChildProcess uninstaller = test_support::ChildProcess::Start(
      installation.Uninstaller(), "\"/LOG=" + runLog + "\"", {}, test_support::Elevation::Limited);
  ASSERT_TRUE(uninstaller.Started());
  test_support::Wizard w{test_support::WaitForWizard(0)};
  ASSERT_NE(w.window, nullptr);
  ASSERT_TRUE(WaitFor([&] { return OwnVisible(w.Control(id::UninstallPanel)); }));

  EXPECT_EQ(TextOf(w.Control(id::NextButton)), installation.Text(text::UninstallCaption));
  EXPECT_EQ(TextOf(w.Control(id::UninstallLabel)), installation.Text(text::UninstallIntro));
  // The box shows the folder with a trailing backslash, which App() leaves out.
  EXPECT_EQ(TextOf(w.Control(id::UninstallFolderEdit)), installation.App() + "\\");
  RECT label, box;
  // Both rectangles are in screen coordinates, so the edges of the two controls can be compared
  // directly.
  GetWindowRect(w.Control(id::UninstallFolderLabel), &label);
  GetWindowRect(w.Control(id::UninstallFolderEdit), &box);
  EXPECT_LT(label.right, box.left) << "the folder box covers the end of its label";
  // A minimum width as well, or a box squeezed to almost nothing would pass the check before it.
  EXPECT_GE(box.right - box.left, 160);
  EXPECT_EQ(TextOf(w.Control(id::BannerTitle)), installation.Text(text::UninstallBannerTitle));
  EXPECT_FALSE(Enabled(w.Control(id::BackButton)));
  EXPECT_FALSE(OwnVisible(w.Control(id::UninstallLogList)));
  EXPECT_FALSE(OwnVisible(w.Control(id::AfterUninstallBox))) << "setting 68 is not set";
  test_support::SaveScreenshot(w.window, "uninstall-ready");

  // One button serves the whole page: here it starts the removal, and later, with the finish
  // caption, it ends the program.
  Click(w.Control(id::NextButton));
  const HWND list = w.Control(id::UninstallLogList);
  // The first row proves that the page has left its ready state; checking the controls straight
  // after the click could still find the old ones.
  ASSERT_TRUE(WaitFor([&] { return SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) > 0; }));
  EXPECT_TRUE(OwnVisible(list));
  EXPECT_TRUE(OwnVisible(w.Control(id::UninstallProgressBar)));
  EXPECT_FALSE(Enabled(w.Control(id::NextButton)));
  EXPECT_FALSE(OwnVisible(w.Control(id::UninstallLabel)));
  EXPECT_FALSE(OwnVisible(w.Control(id::UninstallFolderEdit)));
  // The last line stands for a second before the done state.
  const std::vector<std::string> expected = ExpectedLines(installation);
  // A removal with too few rows, say 22 instead of 23, stops the test here when the wait runs out;
  // a wrong or misplaced row is left to the comparison below. The cast avoids comparing a signed
  // with an unsigned number.
  ASSERT_TRUE(
      WaitFor([&] { return SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == static_cast<LRESULT>(expected.size()); }));
  test_support::SaveScreenshot(w.window, "uninstall-removing");
  EXPECT_EQ(ListLines(list), expected);

  // The caption is the sign of the done state, so the checks that follow must come after this
  // wait.
  ASSERT_TRUE(WaitFor([&] { return TextOf(w.Control(id::NextButton)) == installation.Text(text::FinishCaption); }));
  EXPECT_EQ(TextOf(w.Control(id::UninstallLabel)), installation.Text(text::RemovalDoneMessage));
  EXPECT_TRUE(OwnVisible(w.Control(id::UninstallLabel)));
  EXPECT_EQ(TextOf(w.Control(id::BannerTitle)), installation.Text(text::RemovalDoneTitle));
  EXPECT_EQ(TextOf(w.Control(id::BannerSubtitle)), installation.Text(text::RemovalDoneSubtitle));
  EXPECT_FALSE(OwnVisible(list));
  EXPECT_TRUE(Enabled(w.Control(id::NextButton)));
  EXPECT_FALSE(Enabled(w.Control(id::CancelButton)));
  test_support::SaveScreenshot(w.window, "uninstall-done");

  EXPECT_FALSE(uninstaller.WaitForExit(500)) << "the caller still waits on the done page";
  Click(w.Control(id::NextButton));
  EXPECT_EQ(uninstaller.WaitForExit(), static_cast<DWORD>(setup::ExitCode::Finished));
  // Uninstall.exe can end before its runtime has deleted the emptied folders, so the folder is
  // checked only after this wait.
  EXPECT_TRUE(WaitForRuntimeEnd(uninstaller));
  EXPECT_FALSE(test_support::FolderExists(installation.App()));
  const std::vector<std::string> lines = test_support::ReadLines(runLog);
  // Calling back() on an empty vector is undefined, so a missing or empty log is compared as ""
  // and fails with a readable message.
  EXPECT_EQ(lines.empty() ? "" : lines.back(), "exit code 0 (finished)") << test_support::Joined(lines);
}

// A removal that leaves something it was asked to remove (here a path it refuses) is not
// done, and its last page says so, with where the run log names it.
TEST(UninstallPage, TheDonePageOfARemovalThatLeftItemsSaysHowManyAndWhereTheLogIs) {
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  std::vector<std::string> items = installation.LoggedItems();
  // This line is refused for its wildcard, while the real files are removed through their own
  // lines, so exactly one item is left over.
  items.push_back(installation.App() + "\\*.txt");
  ASSERT_TRUE(installation.RewriteLog(items, installation.App() + "\\"));
  test_support::ScratchFolder scratch;
  const std::string runLog = scratch.Path() + "removal.log";
  test_support::ChildProcess uninstaller = test_support::ChildProcess::Start(
      installation.Uninstaller(), "\"/LOG=" + runLog + "\"", {}, test_support::Elevation::Limited);
  ASSERT_TRUE(uninstaller.Started());
  test_support::Wizard w{test_support::WaitForWizard(0)};
  ASSERT_NE(w.window, nullptr);
  ASSERT_TRUE(WaitFor([&] { return OwnVisible(w.Control(id::UninstallPanel)); }));
  Click(w.Control(id::NextButton));

  ASSERT_TRUE(WaitFor([&] { return TextOf(w.Control(id::NextButton)) == installation.Text(text::FinishCaption); }));
  const HWND label = w.Control(id::UninstallLabel);
  // The extra text is expected after the usual message and a blank line, with the singular "1
  // item" and the full path of the run log.
  EXPECT_EQ(TextOf(label), installation.Text(text::RemovalDoneMessage) +
                               "\r\n\r\n1 item could not be removed. The run log lists them:\n" + runLog);
  RECT shown, needed{0, 0, 0, 0};
  GetClientRect(label, &shown);
  // DT_CALCRECT draws nothing: it wraps the text to the width given here and moves only the bottom
  // down to the height needed. With a width of 0 the wrapping would not be that of the label.
  needed.right = shown.right;
  {
    const HDC dc = GetDC(label);
    // A fresh device context holds the system font, so the label's own font is selected to measure
    // what the user sees. The old one is put back before the context is released.
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(label, WM_GETFONT, 0, 0)));
    const std::string text = TextOf(label);
    DrawTextA(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
  }
  // Both rectangles start at 0, so their bottoms are heights.
  EXPECT_LE(needed.bottom, shown.bottom) << "the text is cut off";
  test_support::SaveScreenshot(w.window, "uninstall-done-items-left");

  Click(w.Control(id::NextButton));
  // The page reaches its done state, yet the exit code still tells a waiting caller that something
  // was left.
  EXPECT_EQ(uninstaller.WaitForExit(), static_cast<DWORD>(setup::ExitCode::ItemsFailed));
  EXPECT_TRUE(WaitForRuntimeEnd(uninstaller));
  const std::string log = test_support::ReadFileText(runLog).value_or("no run log");
  EXPECT_NE(log.find("failed: delete " + installation.App() + "\\*.txt (refused, holds a wildcard)"), std::string::npos)
      << log;
}

// Passed to Installation as its extra changes, so these files are installed and logged with the
// rest.
void ManyLoggedFiles(setup::builder::PackageProject& project) {
  // Enough lines that a cancel lands in the middle; still below 96 so each line pauses.
  for (int i = 0; i < 60; ++i) {
    setup::builder::FileDefinition file;
    file.bytes = std::vector<uint8_t>{'x'};
    // The test looks for these files under App() in "many", as file0.txt to file59.txt.
    file.destination = "@$&%04\\many\\file" + std::to_string(i) + ".txt";
    project.files.push_back(file);
  }
}

TEST(UninstallPage, ConfirmedCancelDuringTheRemovalPutsTheLogBackAndTheUninstallerFinishesLater) {
  Installation installation(ManyLoggedFiles);
  ASSERT_TRUE(installation.Installed());
  const std::string log = installation.App() + "\\Uninstall.ini";
  // Taken before the uninstaller starts, to be compared byte for byte after the cancel.
  const auto logBefore = test_support::ReadFileBytes(log);
  ASSERT_TRUE(logBefore.has_value());
  test_support::ScratchFolder scratch;
  const std::string runLog = scratch.Path() + "cancelled removal.log";
  test_support::ChildProcess uninstaller = test_support::ChildProcess::Start(
      installation.Uninstaller(), "\"/LOG=" + runLog + "\"", {}, test_support::Elevation::Limited);
  test_support::Wizard w{test_support::WaitForWizard(0)};
  ASSERT_NE(w.window, nullptr);
  ASSERT_TRUE(WaitFor([&] { return OwnVisible(w.Control(id::UninstallPanel)); }));
  Click(w.Control(id::NextButton));
  const HWND list = w.Control(id::UninstallLogList);
  // Past the lines of the uninstaller and its first files: the removal is under way.
  ASSERT_TRUE(WaitFor([&] { return SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) >= 5; }, 20000));
  Click(w.Control(id::CancelButton));
  // The box is sought in the process that owns the wizard window, which need not be the
  // Uninstall.exe started above, since that launches a runtime.
  HWND box = test_support::WaitForMessageBox(test_support::ProcessOf(w.window));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(test_support::MessageBoxText(box), installation.Text(text::CancelQuestion));
  test_support::SaveScreenshot(w.window, "uninstall-cancel-question");
  EXPECT_TRUE(test_support::PressBoxButton(box, IDYES));
  EXPECT_EQ(uninstaller.WaitForExit(), static_cast<DWORD>(setup::ExitCode::Cancelled));
  EXPECT_TRUE(WaitForRuntimeEnd(uninstaller));
  // Uninstall.exe has the first row in the list, but the file is deleted by the runtime only at
  // the end, so a cancel after five rows must still find it there.
  EXPECT_TRUE(test_support::FileExists(installation.Uninstaller())) << "kept to finish the removal later";
  EXPECT_TRUE(ValueExists(HKEY_CURRENT_USER, kArpKey, "DisplayName")) << "the registry comes after the files";
  // The last of the 60 added files: its survival shows that the removal stopped midway and did not
  // merely report a cancel.
  EXPECT_TRUE(test_support::FileExists(installation.App() + "\\many\\file59.txt"));
  EXPECT_EQ(test_support::ReadFileBytes(log), logBefore) << "the log is back as it was";
  // The log itself goes last, so here it was never gone: the removal is left at the answer.
  const std::vector<std::string> lines = test_support::ReadLines(runLog);
  // Guards the step back by two from end() below, which is undefined for a shorter log.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"message answered: Yes", "exit code 1 (cancelled)"}))
      << test_support::Joined(lines);
  // rfind with position 0 tests for a prefix. The final dot matters: "Uninstall.ini" itself does
  // not match, but a name such as "Uninstall.ini.x" does.
  for (const std::string& name : NamesIn(installation.App()))
    EXPECT_EQ(name.rfind("Uninstall.ini.", 0), std::string::npos) << "no staged copy is left: " << name;

  // The second run works from the restored log, which still lists files the first run deleted;
  // those must not count as failures, or the code would not be Finished.
  EXPECT_EQ(installation.RunUninstaller(), static_cast<DWORD>(setup::ExitCode::Finished))
      << test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  EXPECT_FALSE(ValueExists(HKEY_CURRENT_USER, kArpKey, "DisplayName"));
  EXPECT_FALSE(test_support::FolderExists(installation.App())) << "the second run removed the rest";
}

}  // namespace
}  // namespace uninstall_e2e
