// The installation steps besides files, in-process: the progress bar over a package that uses
// every list, failed items in the run log, and fonts loaded into this session. Whole runs read
// the machine state back from outside (tests/e2e/install_steps_test.cpp).

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "file_system.h"
#include "install/fonts_win.h"
#include "install/installation_win.h"
#include "install/run_programs_win.h"
#include "install/shortcuts_win.h"
#include "install_fixture.h"
#include "package/package_layout.h"
#include "package/setting_index.h"
#include "record_lists.h"
#include "scratch_folder.h"
#include "test_font.h"

namespace setup::test {
namespace {

using builder::ListId;
using builder::Record;

// Fills the record lists of a package, installs it in this process and checks the effects through
// the recorded steps and statuses, the captured log lines, the disk and the registry. Some tests
// run the full driver, others call a single step such as the shortcuts, programs or fonts
// directly. Most records point at files that do not exist, because a step has to be counted and
// logged whether or not its item succeeds. Registry records write under one test key of the
// current user, while the font test changes the machine's font list and undoes that itself.
constexpr char kTestKey[] = "Software\\SetupWinTest";

class InstallStepsTest : public testing::Test {
 protected:
  // Cleaning up in the destructor also covers tests that an ASSERT ended early.
  ~InstallStepsTest() override { RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey); }

  // Call this before the run, as earlier lines are not collected. The sink receives a view, so
  // each line is copied into a string, and it holds this fixture's address, so the package must
  // not log after the fixture is gone.
  void CaptureLog(LoadedPackage& loaded) {
    loaded.run.Log.SetSink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  // Matches any part of a line, so a text without the "failed: " prefix is found whether the item
  // succeeded or not.
  bool Logged(const std::string& part) const {
    for (const std::string& line : lines_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  test_support::ScratchFolder scratch_{"steps"};
  RecordingUi ui_;
  std::vector<std::string> lines_;
};

TEST_F(InstallStepsTest, TheBarReachesItsTotalExactlyAtTheLastStep) {
  const std::string target = scratch_.Path() + "target\\";
  // The folder has to exist before the run, since kept.txt must already be in it for the
  // installation to have something to keep.
  CreateDirectoryA(target.c_str(), nullptr);
  ASSERT_TRUE(test_support::WriteFileBytes(target + "kept.txt", {'k'}));

  builder::PackageProject project = ProjectWithTitle("Progress test");
  // Files, solid layout: a step for each file written, none for the one kept.  2
  project.files.push_back(FileOf("@$&%04\\a.txt", {'a'}, 1, 132366980967890000));
  // The 0 in the third argument, against 1 for its neighbours, leaves an existing file alone. The
  // file keeps its place in the solid data between two written ones, so its bytes must be passed
  // over for c.txt to come out right.
  project.files.push_back(FileOf("@$&%04\\kept.txt", {'b'}, 0, 132366980967890000));
  project.files.push_back(FileOf("@$&%04\\c.txt", {'c'}, 1, 132366980967890000));
  // Registry: one each.  2
  project.List(ListId::RegistryEntries) = {Record{"1", std::string(kTestKey) + "\\Progress", "a", "x", "0", "1", "0"},
                                           Record{"1", std::string(kTestKey) + "\\Progress", "b", "1", "2", "1", "0"}};
  // Fonts: one each, a missing file too.  1
  project.List(ListId::FontEntries) = {Record{"Missing", "@$&%04\\missing.ttf"}};
  // Shortcuts: one each, made or not.  3
  project.List(ListId::ShortcutEntries) = {Record{"4", "@$&%04\\links\\a.lnk", "@$&%04\\a.txt", "", "", "", "0", ""},
                                           Record{"1", "desktop.lnk", "@$&%04\\a.txt", "", "", "", "0", ""},
                                           Record{"7", "unknown.lnk", "@$&%04\\a.txt", "", "", "", "0", ""}};
  // INI entries: one each, written or kept.  2
  project.List(ListId::IniEntries) = {Record{"@$&%04\\a.ini", "s", "k", "v", "1", "0"},
                                      Record{"@$&%04\\a.ini", "s", "k", "w", "0", "0"}};
  // Servers: one each.  1
  project.List(ListId::ServerRegistrations) = {Record{"@$&%04\\missing.dll", "1"}};
  // Programs: one for each record of the stage being run; other stages and the uninstaller's
  // records none.  1 + 2
  project.List(ListId::SetupRuns) = {
      Record{"", "@$&%04\\missing0.exe", "", "0", "0", "0"}, Record{"", "@$&%04\\missing1.exe", "", "0", "1", "0"},
      Record{"", "@$&%04\\missing2.exe", "", "0", "1", "1"}, Record{"", "@$&%04\\other.exe", "", "0", "5", "0"}};
  // Must add nothing to the total: an installing run does not touch the uninstaller's list, even
  // for stage 0.
  project.List(ListId::UninstallRuns) = {Record{"", "@$&%04\\uninstall.exe", "", "0", "0", "0"}};
  // The uninstaller: one.  1
  project.Set(setting::CreateUninstaller, "1");
  project.sections.push_back({section::LauncherImage, {'M', 'Z'}});
  // The terms follow the blocks above in order and make 15. A record added to a list has to be
  // added here too, or the bar ends short of its total or fills too early.
  constexpr int kSteps = 2 + 2 + 1 + 3 + 2 + 1 + 3 + 1;
  project.Set(setting::ProgressTotal, std::to_string(kSteps));
  LoadedPackage loaded(project, scratch_.Path() + "setup.pkg");
  loaded.installDir = target;

  RunInstallation(loaded.Context(), ui_);
  EXPECT_EQ(ui_.steps, kSteps);
  // The step count alone would not show a wrong total, because the driver sets the bar full at the
  // end anyway. This records at which step the maximum was really reached.
  EXPECT_EQ(ui_.stepsAtMaximum, kSteps) << "the last step filled the bar before it was set full";
  const std::optional<std::string> log = test_support::ReadFileText(target + "Uninstall.ini");
  ASSERT_TRUE(log.has_value());
  // Compares only the part before the [s] section; without such a section the whole log is
  // compared. The file that was kept and the two links that were not made are missing from the
  // list, and the numbers run on without gaps.
  EXPECT_EQ(log->substr(0, log->find("[s]")),
            "[f]\r\n1=" + target + "a.txt\r\n2=" + target + "c.txt\r\n3=" + target + "links\\a.lnk\r\n")
      << "the files and links made before it";
}

TEST_F(InstallStepsTest, ItemsThatCannotBeDoneAreLoggedWithTheWindowsError) {
  builder::PackageProject project = ProjectWithTitle("Failures test");
  const std::string key = std::string(kTestKey) + "\\Failures";
  // Root 9 does not exist, while root 1 is the current user. The good record after the bad one
  // shows that a failure does not stop the list.
  project.List(ListId::RegistryEntries) = {Record{"9", key, "a", "x", "0", "1", "0"},
                                           Record{"1", key, "written", "x", "0", "1", "0"}};
  project.List(ListId::FontEntries) = {Record{"Missing", "@$&%04\\missing.ttf"}};
  project.List(ListId::SetupRuns) = {Record{"", "@$&%04\\missing.exe", "", "0", "0", "0"}};
  project.List(ListId::ShortcutEntries) = {
      Record{"4", "@$&%04\\file.txt\\a.lnk", "@$&%04\\x.exe", "", "", "", "0", ""}};
  project.List(ListId::IniEntries) = {Record{"@$&%04\\file.txt\\a.ini", "s", "k", "v", "1", "0"}};
  LoadedPackage loaded(project, scratch_.Path() + "setup.pkg");
  // A file where the links and the INI file want a folder.
  loaded.installDir = scratch_.Path();
  ASSERT_TRUE(test_support::WriteFileBytes(scratch_.Path() + "file.txt", {'f'}));
  CaptureLog(loaded);

  RunInstallation(loaded.Context(), ui_);
  // One failure each for the registry root, the font, the program, the shortcut and the INI entry;
  // the value that was written does not count.
  EXPECT_EQ(loaded.run.Log.FailedItemCount(), 5u);
  EXPECT_TRUE(Logged("failed: registry value root 9\\" + key + " [a]: no such root (Windows error 6)"));
  EXPECT_TRUE(Logged("registry value HKEY_CURRENT_USER\\" + key + " [written]: written"));
  EXPECT_TRUE(Logged("failed: font " + scratch_.Path() + "missing.ttf: no such file (Windows error 2)"));
  EXPECT_TRUE(Logged("failed: program " + scratch_.Path() + "missing.exe: not started (Windows error 2)"));
  // The error number is left open here and in the INI line. The loop at the end only demands that
  // it is not 0, which is the code for success and would explain nothing.
  EXPECT_TRUE(Logged("failed: shortcut " + scratch_.Path() + "file.txt\\a.lnk: not saved (Windows error"));
  EXPECT_TRUE(Logged("failed: INI entry " + scratch_.Path() + "file.txt\\a.ini [s] k (Windows error"));
  for (const std::string& line : lines_) EXPECT_EQ(line.find("(Windows error 0)"), std::string::npos) << line;
}

TEST_F(InstallStepsTest, LinksAreListedForTheUninstallerSavedOrNotAndTheNoGroupTickMakesNone) {
  builder::PackageProject project = ProjectWithTitle("Links test");
  project.List(ListId::ShortcutEntries) = {
      Record{"0", "group.lnk", "@$&%04\\a.exe", "", "", "", "0", ""},
      Record{"4", "@$&%04\\made.lnk", "@$&%04\\a.exe", "", "", "", "0", ""},
      Record{"1", "desktop.lnk", "@$&%04\\a.exe", "", "", "", "0", ""},
      Record{"4", "@$&%04\\file.txt\\unsaved.lnk", "@$&%04\\a.exe", "", "", "", "0", ""},
  };
  LoadedPackage loaded(project, scratch_.Path() + "setup.pkg");
  loaded.installDir = scratch_.Path();
  ASSERT_TRUE(test_support::WriteFileBytes(scratch_.Path() + "file.txt", {'f'}));
  InstallContext context = loaded.Context();
  // With these choices neither the group link nor the desktop link is made, so only the two
  // records of kind 4, which give full paths, are left.
  context.Shortcuts = ShortcutChoices{"Group", true, false, false, false};
  // An entry from an earlier step shows that the links are appended and the list is not started
  // anew.
  std::vector<std::string> installedItems{"earlier.txt"};

  CreateShortcuts(context, ui_, installedItems);
  // The second link cannot be saved because file.txt is a file and not a folder, yet it is listed
  // for the uninstaller all the same.
  EXPECT_EQ(installedItems, (std::vector<std::string>{"earlier.txt", scratch_.Path() + "made.lnk",
                                                      scratch_.Path() + "file.txt\\unsaved.lnk"}));
  EXPECT_TRUE(test_support::FileExists(scratch_.Path() + "made.lnk"));
  EXPECT_EQ(ui_.steps, 4) << "a step for every record, link or not";
}

TEST_F(InstallStepsTest, TheUninstallerRunsOnlyItsOwnRecordsOfTheStageAndShowsNoStatus) {
  builder::PackageProject project = ProjectWithTitle("Uninstall runs test");
  project.List(ListId::SetupRuns) = {Record{"", "@$&%04\\setup0.exe", "", "0", "0", "0"}};
  project.List(ListId::UninstallRuns) = {Record{"", "@$&%04\\remove0.exe", "", "0", "0", "0"},
                                         Record{"", "@$&%04\\remove1.exe", "", "0", "1", "0"}};
  LoadedPackage loaded(project, scratch_.Path() + "setup.pkg");
  loaded.installDir = scratch_.Path();
  // Makes RunPrograms take the uninstaller's list in place of the setup's, which is why setup0.exe
  // must not appear although it belongs to the same stage.
  loaded.run.InstallMode = false;
  CaptureLog(loaded);

  // Stage 0 selects remove0.exe. The fifth field of remove1.exe is 1, so it is neither run nor
  // counted, and one step remains.
  RunPrograms(loaded.Context(), ui_, 0);
  EXPECT_TRUE(ui_.statuses.empty());
  EXPECT_TRUE(Logged("program " + scratch_.Path() + "remove0.exe"));
  EXPECT_FALSE(Logged("setup0.exe"));
  EXPECT_FALSE(Logged("remove1.exe"));
  EXPECT_EQ(ui_.steps, 1);
}

TEST_F(InstallStepsTest, AFontIsLoadedIntoTheRunningSystemEvenWhenItsNameIsRegistered) {
  const std::vector<uint8_t> font = test_support::TestFontBytes();
  ASSERT_FALSE(font.empty());
  const std::string registered = scratch_.Path() + "registered.ttf";
  ASSERT_TRUE(test_support::WriteFileBytes(registered, font));

  const std::string fontsKey = FontsRegistryKey();
  EXPECT_EQ(fontsKey, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts") << "Wine is of the NT family";
  HKEY key = nullptr;
  // Opening the machine's key for writing needs sufficient rights; without them the test fails
  // here, before anything is changed.
  ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, fontsKey.c_str(), 0, KEY_SET_VALUE | KEY_QUERY_VALUE, &key),
            ERROR_SUCCESS);
  const char kOld[] = "old.ttf";
  // The name is registered in advance with different data, so the test can tell loading the font
  // from registering it. The size includes the terminating null: 8 bytes for "old.ttf".
  RegSetValueExA(key, "SetupWinTest Registered", 0, REG_SZ, reinterpret_cast<const BYTE*>(kOld), sizeof kOld);

  builder::PackageProject project = ProjectWithTitle("Fonts test");
  project.List(ListId::FontEntries) = {Record{"SetupWinTest Registered", registered}};
  LoadedPackage loaded(project, scratch_.Path() + "setup.pkg");
  InstallFonts(loaded.Context(), ui_);

  // Removing a font resource succeeds only for a file that was added.
  EXPECT_TRUE(RemoveFontResourceA(registered.c_str())) << "loaded although its name was registered";
  EXPECT_EQ(ui_.steps, 1);
  // Zeroed so that a failed query leaves an empty string to compare and not stray bytes.
  char data[MAX_PATH] = {};
  DWORD size = sizeof data;
  EXPECT_EQ(RegQueryValueExA(key, "SetupWinTest Registered", nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size),
            ERROR_SUCCESS);
  EXPECT_STREQ(data, kOld) << "an existing registration is kept";
  // The test key's clean-up does not reach this value, so it is removed by hand. The font itself
  // was already unloaded by the RemoveFontResourceA call above.
  RegDeleteValueA(key, "SetupWinTest Registered");
  RegCloseKey(key);
}

TEST(FontRegistration, BareNameInsideTheFontsFolderIgnoringAsciiCaseFullPathElsewhere) {
  struct Case {
    const char *file, *fontsFolder, *data;
  };
  // The folder is compared without regard to case, but the name keeps its own spelling. A folder
  // that is also called Fonts on another drive does not count, and an empty fonts folder matches
  // nothing, so both keep the full path.
  const Case cases[] = {
      {"C:\\windows\\Fonts\\a.ttf", "C:\\windows\\Fonts", "a.ttf"},
      {"C:\\WINDOWS\\FONTS\\a.ttf", "c:\\windows\\fonts", "a.ttf"},
      {"D:\\App\\Fonts\\a.ttf", "C:\\windows\\Fonts", "D:\\App\\Fonts\\a.ttf"},
      {"C:\\windows\\Fonts\\a.ttf", "", "C:\\windows\\Fonts\\a.ttf"},
  };
  for (const Case& c : cases) EXPECT_EQ(FontRegistrationData(c.file, c.fontsFolder), c.data) << c.file;
}

}  // namespace
}  // namespace setup::test
