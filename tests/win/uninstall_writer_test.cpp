// Uninstall.exe and Uninstall.ini written at the end of an installation: the exact log of
// what the run wrote, a second run's log carrying the first one's items on, and the cases where the pair cannot
// be written, which leave an earlier pair as it was and no temporary file behind.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/win_handles.h"
#include "file_system.h"
#include "install/installation_win.h"
#include "install/uninstaller_writer_win.h"
#include "install_fixture.h"
#include "package/package_layout.h"
#include "scratch_folder.h"

namespace setup::test {
namespace {

// Installs small packages into a scratch folder with the real uninstaller writer, then examines
// the Uninstall.exe and Uninstall.ini it produced. Install() builds and runs a package, keeps the
// failed-item count and any exit code in the fixture, and returns the recording UI. Two tests call
// WriteUninstaller directly, because they need to arrange an obstacle between loading the package
// and writing the pair. Expected logs are whole strings, so a change of order, numbering or line
// ends shows up.
constexpr int64_t kTime = 132366980967890000;

// Has to give the same bytes on every call: one copy goes into the package, and a second is
// compared with the front of the written Uninstall.exe. The first two bytes are the signature of a
// Windows executable.
std::vector<uint8_t> LauncherImage() {
  std::vector<uint8_t> image = NoiseBytes(3000, 7);
  image[0] = 'M';
  image[1] = 'Z';
  return image;
}

class UninstallWriterTest : public testing::Test {
 protected:
  // The base for the tests: an uninstaller is wanted and its launcher image is in the sections,
  // but there are no files. A test adds files, or takes the image or the setting away again.
  builder::PackageProject Project() {
    builder::PackageProject project = ProjectWithTitle("Writer test");
    project.Set(setting::CreateUninstaller, "1");
    project.Set(setting::ProgressTotal, "10");
    project.sections.push_back({section::LauncherImage, LauncherImage()});
    return project;
  }

  // Installs `project` into Target(); the run's temporary folder, where the launcher image is,
  // is the package's folder.
  RecordingUi Install(const builder::PackageProject& project, bool silent = false) {
    LoadedPackage loaded(project, scratch_.Path() + "setup.pkg");
    loaded.installDir = Target();
    loaded.run.SilentMode = silent;
    InstallContext context = loaded.Context();
    RecordingUi ui;
    const TempFolderRemovals removals;
    try {
      RunInstallation(context, ui);
    } catch (const RunEnding& end) {
      ended_ = end.Code();
    }
    failedItems_ = loaded.run.Log.FailedItemCount();
    tempFolderRemovals_ = removals.count;
    finishedCode_ = FinishedExitCode(loaded.run);
    return ui;
  }

  std::string Target() const { return scratch_.Path() + "target\\"; }
  std::string LauncherPath() const { return scratch_.Path() + "17.tmp"; }
  // Needs an Uninstall.ini in place, since the optional is dereferenced directly.
  std::string Log() const { return *test_support::ReadFileText(Target() + "Uninstall.ini"); }
  // Names left in the installation folder that are neither installed files nor the pair.
  std::vector<std::string> Leftovers(std::vector<std::string> expected) const {
    std::vector<std::string> left;
    for (const std::string& name : FilesIn(Target()))
      if (std::find(expected.begin(), expected.end(), name) == expected.end()) left.push_back(name);
    return left;
  }

  test_support::ScratchFolder scratch_{"uninstaller writer"};
  std::optional<ExitCode> ended_;
  int tempFolderRemovals_ = 0;
  ExitCode finishedCode_ = ExitCode::Finished;  // how the caller ends a run that went to its end
  unsigned failedItems_ = 0;
};

TEST_F(UninstallWriterTest, LogListsWhatTheRunWroteAndTheExeIsAnUninstallerPackage) {
  CreateDirectoryA(Target().c_str(), nullptr);
  ASSERT_TRUE(test_support::WriteFileBytes(Target() + "kept.txt", {'o', 'l', 'd'}));
  ASSERT_TRUE(test_support::WriteFileBytes(Target() + "replaced.txt", {'o', 'l', 'd'}));
  builder::PackageProject project = Project();
  project.files.push_back(FileOf("@$&%04\\kept.txt", {'n'}, builder::kKeepExisting, kTime));
  project.files.push_back(FileOf("@$&%04\\replaced.txt", {'n'}, builder::kReplaceExisting, kTime));
  project.files.push_back(FileOf("@$&%04\\unrecorded.txt", {'n'}, builder::kReplaceExisting, kTime, false));
  project.files.push_back(FileOf("@$&%04\\sub\\new.txt", {'n'}, builder::kReplaceExisting, kTime));
  project.List(builder::ListId::ShortcutEntries)
      .push_back({"4", "@$&%04\\App.lnk", "@$&%04\\replaced.txt", "", "", "", "0", ""});

  const RecordingUi ui = Install(project);
  EXPECT_EQ(Log(), "[f]\r\n1=" + Target() + "replaced.txt\r\n2=" + Target() + "sub\\new.txt\r\n3=" + Target() +
                       "App.lnk\r\n[s]\r\n0=3\r\n1=" + Target() + "\r\n2=0\r\n")
      << "the shortcut after the files";
  EXPECT_EQ(failedItems_, 0u);
  EXPECT_TRUE(ui.errors.empty());
  EXPECT_NE(std::find(ui.statuses.begin(), ui.statuses.end(), ProjectWithTitle("").languages[0].texts[39 - 1]),
            ui.statuses.end())
      << "the status line shows text 39 while the uninstaller is written";

  const auto exe = test_support::ReadFileBytes(Target() + "Uninstall.exe");
  ASSERT_TRUE(exe);
  const std::vector<uint8_t> launcher = LauncherImage();
  ASSERT_GT(exe->size(), launcher.size() + kTrailerSize);
  EXPECT_TRUE(std::equal(launcher.begin(), launcher.end(), exe->begin()));
  uint8_t raw[kTrailerSize];
  std::memcpy(raw, exe->data() + exe->size() - kTrailerSize, kTrailerSize);
  const PackageTrailer trailer = DecodeTrailer(raw);
  EXPECT_EQ(trailer.Marker, kUninstallMarker);
  EXPECT_EQ(trailer.FileDataLength, 0);
  EXPECT_EQ(trailer.PayloadOffset, launcher.size());
  EXPECT_TRUE(
      Leftovers({"App.lnk", "kept.txt", "replaced.txt", "unrecorded.txt", "Uninstall.exe", "Uninstall.ini"}).empty());
}

// The second run's log lists its own items first, then what only the first one made (b.txt,
// which the second keeps, and the first's registry value), each once: a.txt in another
// spelling and the value both runs write are the same items.
TEST_F(UninstallWriterTest, SecondRunCarriesTheFirstRunsItemsOn) {
  const std::string key = "Software\\SetupRuntimeTests\\Writer";
  const auto value = [&](const char* name) { return builder::Record{"1", key, name, "x", "0", "1", "1"}; };
  builder::PackageProject first = Project();
  first.files.push_back(FileOf("@$&%04\\a.txt", {'a'}, builder::kReplaceExisting, kTime));
  first.files.push_back(FileOf("@$&%04\\b.txt", {'b'}, builder::kReplaceExisting, kTime));
  first.List(builder::ListId::RegistryEntries) = {value("Both"), value("First")};
  Install(first);
  builder::PackageProject second = Project();
  second.files.push_back(FileOf("@$&%04\\b.txt", {'b'}, builder::kKeepExisting, kTime));
  second.files.push_back(FileOf("@$&%04\\c.txt", {'c'}, builder::kReplaceExisting, kTime));
  second.files.push_back(FileOf("@$&%04\\.\\A.TXT", {'a'}, builder::kReplaceExisting, kTime));
  second.List(builder::ListId::RegistryEntries) = {value("Second"), value("BOTH")};
  Install(second);
  RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str());
  EXPECT_EQ(Log(), "[f]\r\n1=" + Target() + "c.txt\r\n2=" + Target() + ".\\A.TXT\r\n3=" + Target() +
                       "b.txt\r\n[s]\r\n0=3\r\n1=" + Target() + "\r\n2=0\r\n[registry]\r\n1=1\t" + key +
                       "\tSecond\tx\t0\t1\t1\r\n2=1\t" + key + "\tBOTH\tx\t0\t1\t1\r\n3=1\t" + key +
                       "\tFirst\tx\t0\t1\t1\r\n");
  EXPECT_TRUE(Leftovers({"a.txt", "b.txt", "c.txt", "Uninstall.exe", "Uninstall.ini"}).empty());
}

// The test does not create the target folder, so finding a log there shows that the run made it.
// Without entries the [f] heading stays and the count is 0.
TEST_F(UninstallWriterTest, NothingRecordedStillWritesTheFolderAndMakesIt) {
  Install(Project());
  EXPECT_EQ(Log(), "[f]\r\n[s]\r\n0=0\r\n1=" + Target() + "\r\n2=0\r\n");
}

TEST_F(UninstallWriterTest, PairThatCannotBeWrittenLeavesTheOldPairAndNoTemporaryFile) {
  const std::vector<uint8_t> oldExe{'o', 'l', 'd', 'x'}, oldLog{'o', 'l', 'd', 'i'};
  struct Case {
    const char* what;
    bool oldPair;
    // Called once the old pair is written and the package is loaded, just before the writer runs.
    std::function<void(const std::string& target, const std::string& launcher)> arrange;
  };
  const Case cases[] = {
      {"a read-only Uninstall.exe", true,
       [](const std::string& target, const std::string&) {
         SetFileAttributesA((target + "Uninstall.exe").c_str(), FILE_ATTRIBUTE_READONLY);
       }},
      {"a read-only Uninstall.ini", true,
       [](const std::string& target, const std::string&) {
         SetFileAttributesA((target + "Uninstall.ini").c_str(), FILE_ATTRIBUTE_READONLY);
       }},
      {"no launcher image in the package's sections", false,
       [](const std::string&, const std::string& launcher) { DeleteFileA(launcher.c_str()); }},
      {"no launcher image, an old pair in place", true,
       [](const std::string&, const std::string& launcher) { DeleteFileA(launcher.c_str()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty folder. A read-only file left by the case before would make
    // the writes below fail.
    test_support::RemoveTree(Target());
    CreateDirectoryA(Target().c_str(), nullptr);
    if (c.oldPair) {
      ASSERT_TRUE(test_support::WriteFileBytes(Target() + "Uninstall.exe", oldExe));
      ASSERT_TRUE(test_support::WriteFileBytes(Target() + "Uninstall.ini", oldLog));
    }
    builder::PackageProject project = Project();
    project.files.push_back(FileOf("@$&%04\\app.txt", {'n'}, builder::kReplaceExisting, kTime));
    LoadedPackage loaded(project, scratch_.Path() + "setup.pkg");
    loaded.installDir = Target();
    c.arrange(Target(), LauncherPath());

    // No installation runs here, so app.txt is only a name for the log and never appears in the
    // folder.
    EXPECT_FALSE(WriteUninstaller(loaded.Context(), LauncherPath(), {Target() + "app.txt"}));
    // The pair counts as one failed item, whichever of its two files was the obstacle.
    EXPECT_EQ(loaded.run.Log.FailedItemCount(), 1u);
    if (c.oldPair) {
      // Both files are compared in each case: when only one is blocked, the other must not have
      // been replaced either.
      EXPECT_EQ(test_support::ReadFileBytes(Target() + "Uninstall.exe"), oldExe);
      EXPECT_EQ(test_support::ReadFileBytes(Target() + "Uninstall.ini"), oldLog);
    } else {
      EXPECT_FALSE(test_support::FileExists(Target() + "Uninstall.exe"));
      EXPECT_FALSE(test_support::FileExists(Target() + "Uninstall.ini"));
    }
    EXPECT_TRUE(Leftovers({"Uninstall.exe", "Uninstall.ini"}).empty());
  }
}

TEST_F(UninstallWriterTest, UninstallerInUseIsNotReplaced) {
  CreateDirectoryA(Target().c_str(), nullptr);
  ASSERT_TRUE(test_support::WriteFileBytes(Target() + "Uninstall.exe", {'o', 'l', 'd'}));
  ASSERT_TRUE(test_support::WriteFileBytes(Target() + "Uninstall.ini", {'l', 'o', 'g'}));
  // Shares reading only, so while this handle is open the file can be neither written, deleted nor
  // renamed, much like a running program. It has to stay open until the checks are done.
  const UniqueHandle running(CreateFileA((Target() + "Uninstall.exe").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(running);
  LoadedPackage loaded(Project(), scratch_.Path() + "setup.pkg");
  loaded.installDir = Target();
  EXPECT_FALSE(WriteUninstaller(loaded.Context(), LauncherPath(), {}));
  // Nothing holds the log itself, yet it must stay, or a new log would sit beside the old exe.
  EXPECT_EQ(test_support::ReadFileText(Target() + "Uninstall.ini"), "log");
  EXPECT_TRUE(Leftovers({"Uninstall.exe", "Uninstall.ini"}).empty());
}

TEST_F(UninstallWriterTest, InstallationGoesOnThenTellsTheUserAndEndsWithFive) {
  builder::PackageProject project = Project();
  project.sections.clear();
  project.files.push_back(FileOf("@$&%04\\app.txt", {'n'}, builder::kReplaceExisting, kTime));
  {
    SCOPED_TRACE("interactive: the failed-items box names the folder");
    const RecordingUi ui = Install(project);
    EXPECT_TRUE(ui.errors.empty());
    ASSERT_EQ(ui.failedItemReports.size(), 1u);
    EXPECT_EQ(ui.failedItemReports[0].count, 1u);
    EXPECT_NE(ui.failedItemReports[0].detail.find(Target()), std::string::npos) << ui.failedItemReports[0].detail;
    EXPECT_EQ(tempFolderRemovals_, 1);
    EXPECT_EQ(failedItems_, 1u);
    EXPECT_TRUE(test_support::FileExists(Target() + "app.txt"));
  }
  {
    SCOPED_TRACE("silent: no box, exit code 5");
    const RecordingUi ui = Install(project, true);
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(tempFolderRemovals_, 1);
    EXPECT_FALSE(ended_.has_value()) << "the installation leaves the end to its caller";
    EXPECT_EQ(finishedCode_, ExitCode::ItemsFailed);
  }
  EXPECT_TRUE(Leftovers({"app.txt"}).empty());
}

TEST_F(UninstallWriterTest, NoUninstallerWantedNoStatusNoStep) {
  builder::PackageProject project = Project();
  project.Set(setting::CreateUninstaller, "0");
  const RecordingUi ui = Install(project);
  EXPECT_FALSE(test_support::FileExists(Target() + "Uninstall.exe"));
  EXPECT_EQ(ui.steps, 0);
}

}  // namespace
}  // namespace setup::test
