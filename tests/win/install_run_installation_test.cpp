// The installation driver: the integrity test before anything is written, the end of the
// run (next page, or the end of the program when silent), and the pause of short runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "file_system.h"
#include "install/installation_win.h"
#include "install_fixture.h"
#include "scratch_folder.h"

namespace setup::test {
namespace {

// Runs the whole installation on a small package of one file and observes it through a recording
// user interface, the target folder and a count of temporary folder removals. Each test builds its
// package in the scratch folder, may alter the loaded copy, and then calls the driver. A run
// either returns to its caller or leaves by a RunEnding exception carrying the exit code, and the
// tests tell success from a damaged package by that. A separate test times the pause that progress
// steps make when the total is small.
class RunInstallationTest : public testing::Test {
 protected:
  LoadedPackage Build() {
    builder::PackageProject project = ProjectWithTitle("Driver test");
    project.Set(setting::ProgressTotal, "5");
    // The two texts hold the same letters in opposite order, which lets the integrity cases move
    // bytes within and between the settings without changing which bytes there are.
    project.Set(setting::TitleText, "ab");
    project.Set(setting::FooterText, "ba");
    project.files.push_back(FileOf("@$&%04\\app.exe", NoiseBytes(1000, 1), 1, 132366980967890000));
    LoadedPackage loaded(project, scratch_.Path() + "setup.pkg");
    loaded.installDir = scratch_.Path() + "target\\";
    return loaded;
  }

  std::string Installed() const { return scratch_.Path() + "target\\app.exe"; }

  test_support::ScratchFolder scratch_{"driver"};
  RecordingUi ui_;
  TempFolderRemovals tempFolderRemovals_;
};

TEST_F(RunInstallationTest, InstallsAndReturnsForTheCallerToGoOn) {
  LoadedPackage loaded = Build();
  RunInstallation(loaded.Context(), ui_);
  const LanguageTexts& texts = loaded.package.Tables.Texts;
  // The range comes from the ProgressTotal setting, not from the number of files, which is 1.
  EXPECT_EQ(ui_.range, 5);
  EXPECT_TRUE(test_support::FileExists(Installed()));
  // Every step shows its status even with an empty list; no fonts, servers or uninstaller here.
  EXPECT_EQ(ui_.statuses,
            (std::vector<std::string>{texts.Text(57), texts.Text(51), texts.Text(35) + "app.exe", texts.Text(37),
                                      texts.Text(38), texts.Text(60), texts.Text(57), texts.Text(40)}));
  EXPECT_EQ(tempFolderRemovals_.count, 1);
  EXPECT_TRUE(ui_.atMaximum);
}

// What follows is the caller's: a silent run's end as much as the wizard's next page.
TEST_F(RunInstallationTest, ASilentRunReturnsToo) {
  LoadedPackage loaded = Build();
  loaded.run.SilentMode = true;
  try {
    RunInstallation(loaded.Context(), ui_);
  } catch (const RunEnding& end) {
    // Caught here so that the failure names the exit code; uncaught, it would be reported only as
    // an unexpected exception.
    ADD_FAILURE() << "the installation ended the program with " << static_cast<unsigned>(end.Code());
  }
  EXPECT_TRUE(test_support::FileExists(Installed()));
  EXPECT_EQ(tempFolderRemovals_.count, 1);
  EXPECT_TRUE(ui_.atMaximum);
}

TEST_F(RunInstallationTest, IntegrityTestOverSettingsZeroToThirtyFour) {
  struct Case {
    const char* what;
    std::function<void(SetupSettings&)> change;
    bool passes;
  };
  // The check notices which bytes the settings hold but not their order. Titles and footers of
  // "ab" and "ba" become "bb" and "aa": still two of each letter, so the run passes, while "ac"
  // brings in a new byte and fails. Setting 36 lies outside the tested range and may hold
  // anything.
  const Case cases[] = {
      {"a byte of setting 8 changed", [](SetupSettings& s) { s.Set(setting::TitleText, "ac"); }, false},
      {"setting 0 gained a byte", [](SetupSettings& s) { s.Set(0, s.Text(0) + " "); }, false},
      {"setting 34 changed", [](SetupSettings& s) { s.Set(setting::SolidFileData, "2"); }, false},
      {"the check value changed", [](SetupSettings& s) { s.Set(setting::PackageCheckValue, "x"); }, false},
      {"bytes moved within setting 8", [](SetupSettings& s) { s.Set(setting::TitleText, "ba"); }, true},
      {"bytes swapped between settings 8 and 9",
       [](SetupSettings& s) {
         s.Set(setting::TitleText, "bb");
         s.Set(setting::FooterText, "aa");
       },
       true},
      {"setting 36 changed", [](SetupSettings& s) { s.Set(36, "anything"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases install to the same path, so a file left by a passing case would hide that a later
    // one wrote nothing.
    DeleteFileA(Installed().c_str());
    LoadedPackage loaded = Build();
    // Only the loaded settings change. The check value was stored when the package was built and
    // still belongs to the original ones.
    c.change(loaded.package.Tables.Settings);
    RecordingUi ui;
    try {
      RunInstallation(loaded.Context(), ui);
      // Reached only when the run returned; a failing case must have thrown before this line.
      EXPECT_TRUE(c.passes);
    } catch (const RunEnding& end) {
      EXPECT_FALSE(c.passes);
      EXPECT_EQ(end.Code(), ExitCode::PackageDamaged);
    }
    EXPECT_EQ(test_support::FileExists(Installed()), c.passes);
    EXPECT_EQ(ui.aborts, c.passes ? 0 : 1);
    if (!c.passes) {
      EXPECT_TRUE(ui.statuses.empty()) << "nothing started before the test";
      EXPECT_EQ(ui.abortReason, "the integrity check value does not match");
    }
  }
}

TEST(ProgressStepTest, ShortRunsPauseAtEveryStep) {
  auto timeSteps = [](int32_t maximum) {
    RecordingUi ui;
    ui.SetProgressRange(maximum);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i) ProgressStep(ui);
    EXPECT_EQ(ui.steps, 50);
    EXPECT_EQ(ui.pumps, 50);
    return std::chrono::steady_clock::now() - start;
  };
  // The limit lies between totals of 31 and 32. Fifty steps in at least 200 ms means an average
  // pause of 4 ms or more for each step, while from 32 on the same fifty must take under 100 ms.
  EXPECT_GE(timeSteps(31), std::chrono::milliseconds(200));
  // The quickest of three: a loaded machine can stall any one run for longer than the bound.
  EXPECT_LT(std::min({timeSteps(32), timeSteps(32), timeSteps(32)}), std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace setup::test
