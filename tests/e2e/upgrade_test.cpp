// A vendor's update: version 2 of a product installed over version 1, as setup files built
// from project files with a product block. The update goes where the user put version 1, one
// removal takes both, and the Add/Remove Programs entry and the exit code tell deployment
// tools what they need.

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "base/exit_code.h"
#include "file_system.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "product_block.h"
#include "project_file.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "ui/control_ids.h"
#include "uninstall_fixture.h"
#include "window_controls.h"
#include "wizard_window.h"

namespace {

using uninstall_e2e::KeyExists;
using uninstall_e2e::NamesIn;
using uninstall_e2e::ValueExists;

// Build puts this id into every project and kEntryKey ends with it, so versions 1 and 2 share one
// Add/Remove Programs entry.
constexpr char kProductId[] = "SetupRuntimeUpgradeTest";
// The first test's project texts spell this key out again with doubled backslashes. Change both
// together, or Clean and the value checks look at another key than the one the setups write.
constexpr char kValuesKey[] = "Software\\SetupRuntimeTests\\Upgrade";
const std::string kEntryKey = std::string(setup::builder::kUninstallEntriesKey) + kProductId;

// A project string: quoted, backslashes and quotes escaped.
std::string Quoted(const std::string& text) {
  // A backslash goes in front of each backslash and quote, so C:\a comes out as "C:\\a" with its
  // quotes. Other characters pass unchanged, line breaks included.
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Creates the folder if the profile lacks it. Failure gives an empty string.
std::string ShellFolder(int csidl) {
  char path[MAX_PATH] = {};
  return SUCCEEDED(SHGetFolderPathA(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, 0, path)) ? path : "";
}

// The call's result is not looked at: a missing value leaves the initial 0, which differs from any
// real installed size it is compared with.
DWORD NumberValue(HKEY root, const std::string& key, const char* name) {
  DWORD value = 0, size = sizeof value;
  RegGetValueA(root, key.c_str(), name, RRF_RT_REG_DWORD, nullptr, &value, &size);
  return value;
}

// A missing value and one too long for MAX_PATH characters both give an empty string.
std::string TextValue(HKEY root, const std::string& key, const char* name) {
  char text[MAX_PATH] = {};
  DWORD size = sizeof text;
  if (RegGetValueA(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) return {};
  return text;
}

// An unreadable file counts as 0 bytes, the same as an empty one, so a test that adds sizes up has
// to make sure separately that the file is there.
uint64_t SizeOf(const std::string& path) {
  return test_support::ReadFileBytes(path).value_or(std::vector<uint8_t>{}).size();
}

// Setup files of one product, built in a scratch folder from project texts; every trace a
// test leaves on the machine goes when the object does. What the products make lies in
// their folder or the registry: under Wine the removal runs elevated, and an elevated removal
// whose log its user could change (every file of a scratch folder) keeps to that folder.
class UpgradeTest : public testing::Test {
 protected:
  // Cleaning before the test as well as after it removes what an aborted run left. An old entry
  // could otherwise pass for an earlier version and steer where the next setup installs.
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  void Clean() {
    RegDeleteTreeA(HKEY_CURRENT_USER, kEntryKey.c_str());
    RegDeleteTreeA(HKEY_CURRENT_USER, kEntryKey.c_str());
    RegDeleteTreeA(HKEY_CURRENT_USER, kValuesKey);
    // The Start menu folder and the default per-user folder lie outside the scratch folder, so
    // they need removing by hand; folders chosen with /P= go with scratch_.
    for (const std::string& folder : {ShellFolder(CSIDL_PROGRAMS) + "\\Upgrade Test",
                                      ShellFolder(CSIDL_LOCAL_APPDATA) + "\\Programs\\Upgrade Test"})
      if (test_support::FolderExists(folder)) test_support::RemoveTree(folder);
  }

  // Writes `files` (name, content) under the version's source folder and builds setup.exe
  // from a project with these members besides the product and the files (the source folder
  // and `moreFiles`).
  std::string Build(const std::string& version, const std::vector<std::pair<std::string, std::string>>& files,
                    const std::string& members, const std::string& scope = "user", const std::string& moreFiles = "") {
    const std::string source = scratch_.Path() + "v" + version + "\\";
    // The result is not checked because the folder may exist already: the restart test builds
    // version 1 three times in one scratch folder.
    CreateDirectoryA(source.c_str(), nullptr);
    for (const auto& [name, content] : files)
      EXPECT_TRUE(test_support::WriteFileBytes(source + name, std::vector<uint8_t>(content.begin(), content.end())));
    // For version 2 without extras, the text after the product block is "files": [{"source":
    // "v2/"}]}, relative to the scratch folder given to ParseProject. The separators differ:
    // `moreFiles` has to bring its own leading comma, while `members` must not, as the comma
    // before it is added here.
    const std::string json = R"({"product": {"name": "Upgrade Test", "version": )" + Quoted(version) + R"(, "id": )" +
                             Quoted(kProductId) + R"(, "scope": )" + Quoted(scope) + R"(}, "files": [{"source": "v)" +
                             version + R"(/"})" + moreFiles + "]" + (members.empty() ? "" : ", " + members) + "}";
    setup::builder::PackageProject project = setup::builder::ParseProject(json, scratch_.Path());
    // The project text says nothing of the front, so it has to be set between parsing and
    // building.
    project.front = test_support::SetupFront();
    // The version in the name lets both setups lie side by side; building the same version again
    // writes to the same path.
    const std::string setupFile = scratch_.Path() + "setup-v" + version + ".exe";
    setup::builder::BuildPackageFile(project, setupFile);
    return setupFile;
  }

  // 999 stands for a program that gave no exit code within a minute, so a hanging setup fails the
  // caller's comparison instead of blocking the test run.
  DWORD Run(const std::string& program, const std::string& options) {
    test_support::ChildProcess child = test_support::ChildProcess::Start(program, options);
    EXPECT_TRUE(child.Started()) << program;
    return child.WaitForExit(60000).value_or(999);
  }
  // The silent removal of the installation in `app`; its exit code.
  DWORD Remove(const std::string& app) {
    // The log lies outside `app`, so it can still be read once the removal has deleted that
    // folder. The quotes enclose the whole switch in case the path holds spaces.
    test_support::ChildProcess uninstaller =
        test_support::ChildProcess::Start(app + "\\Uninstall.exe", "/S \"/LOG=" + RemovalLog() + "\"");
    EXPECT_TRUE(uninstaller.Started());
    const DWORD code = uninstaller.WaitForExit(60000).value_or(999);
    // The exit code arrives before the last files are gone. Without this second wait, a caller's
    // check that the folder has vanished would race with the deletion.
    EXPECT_TRUE(uninstall_e2e::WaitForRuntimeEnd(uninstaller)) << "it deletes its last files after the wait";
    return code;
  }

  std::string RemovalLog() const { return scratch_.Path() + "removal.log"; }

  // Being a member, it outlives TearDown, so Clean runs while the folder still exists.
  test_support::ScratchFolder scratch_{"upgrade"};
};

TEST_F(UpgradeTest, TheUpdateGoesWhereVersionOneWentAndOneRemovalTakesBoth) {
  // The files cover three cases: a.txt is in both versions, b.txt only in the first, c.txt only in
  // the second. The shortcut and the INI entry belong to version 1 alone, so their removal at the
  // end shows that its log was carried over.
  const std::string v1 = Build("1", {{"a.txt", "a1"}, {"b.txt", "b1"}}, R"(
      "shortcuts": [{"kind": "path", "name": "{app}\\links\\B.lnk", "target": "{app}\\b.txt"}],
      "registryEntries": [{"root": "HKCU", "key": "Software\\SetupRuntimeTests\\Upgrade", "valueName": "V1", "data": "1"}],
      "iniEntries": [{"file": "{app}\\upgrade.ini", "section": "Upgrade", "key": "V1", "value": "1"}])");
  const std::string v2 = Build("2", {{"a.txt", "a2, longer"}, {"c.txt", "c2"}}, R"(
      "registryEntries": [{"root": "HKCU", "key": "Software\\SetupRuntimeTests\\Upgrade", "valueName": "V2", "data": "2"}])");

  // Version 1 in a folder of the user's choosing; version 2 silently, without /P=.
  const std::string app = scratch_.Path() + "Chosen\\Upgrade Test";
  ASSERT_EQ(Run(v1, "/S \"/P=" + app + "\""), static_cast<DWORD>(setup::ExitCode::Finished));
  ASSERT_EQ(TextValue(HKEY_CURRENT_USER, kEntryKey, "InstallLocation"), app);
  ASSERT_TRUE(test_support::FileExists(app + "\\links\\B.lnk"));
  ASSERT_TRUE(test_support::FileExists(app + "\\upgrade.ini"));
  // Without /P= a first installation would go to Programs below the local application data, so
  // landing in `app` can only come from version 1.
  ASSERT_EQ(Run(v2, "/S"), static_cast<DWORD>(setup::ExitCode::Finished));

  EXPECT_EQ(NamesIn(app), (std::vector<std::string>{"Uninstall.exe", "Uninstall.ini", "a.txt", "b.txt", "c.txt",
                                                    "links", "upgrade.ini"}))
      << "the update went into version 1's folder";
  EXPECT_EQ(test_support::ReadFileText(app + "\\a.txt"), "a2, longer");
  EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kEntryKey, "DisplayVersion"), "2");
  EXPECT_TRUE(ValueExists(HKEY_CURRENT_USER, kValuesKey, "V1"));
  EXPECT_TRUE(ValueExists(HKEY_CURRENT_USER, kValuesKey, "V2"));
  const std::string log = test_support::ReadFileText(app + "\\Uninstall.ini").value_or("");
  EXPECT_NE(log.find("1=" + app + "\\a.txt\r\n2=" + app + "\\c.txt\r\n3=" + app + "\\b.txt\r\n4=" + app +
                     "\\links\\B.lnk\r\n[s]\r\n0=4\r\n"),
            std::string::npos)
      << "version 2's items first, then version 1's, a.txt once:\n"
      << log;

  ASSERT_EQ(Remove(app), static_cast<DWORD>(setup::ExitCode::Finished));
  EXPECT_FALSE(test_support::FolderExists(app)) << "nothing of either version remains";
  // Set only after the removal, since the log does not exist before; it is printed with each
  // failure below.
  SCOPED_TRACE(test_support::ReadFileText(RemovalLog()).value_or("no removal log"));
  EXPECT_FALSE(test_support::FileExists(app + "\\links\\B.lnk")) << "version 1's shortcut";
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kValuesKey)) << "version 1's value and version 2's";
  EXPECT_FALSE(test_support::FileExists(app + "\\upgrade.ini")) << "version 1's INI entry, the file's last";
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey)) << "the Add/Remove Programs entry";
}

TEST_F(UpgradeTest, TheUpdatesWizardProposesVersionOnesFolderAndTheEntryCountsEveryInstalledByte) {
  const std::string v1 = Build("1", {{"big.bin", std::string(5000, 'x')}}, "");
  const std::string app = scratch_.Path() + "Elsewhere\\Upgrade Test";
  ASSERT_EQ(Run(v1, "/S \"/P=" + app + "\""), static_cast<DWORD>(setup::ExitCode::Finished));
  // Every file written: the payload and Uninstall.exe (not the few bytes of its log).
  const uint64_t installed = SizeOf(app + "\\big.bin") + SizeOf(app + "\\Uninstall.exe");
  // SizeOf gives 0 for a missing file, which would make the sum above too small without a hint
  // why; this check names the cause.
  EXPECT_GT(SizeOf(app + "\\Uninstall.exe"), 10000u);
  // The entry counts in KB, rounded up: 105000 bytes give (105000 + 1023) / 1024 = 103, where
  // plain division would give 102.
  EXPECT_EQ(NumberValue(HKEY_CURRENT_USER, kEntryKey, "EstimatedSize"), (installed + 1023) / 1024);

  const std::string v2 = Build("2", {{"big.bin", "y"}}, "");
  test_support::ChildProcess setup = test_support::ChildProcess::Start(v2, "");
  ASSERT_TRUE(setup.Started());
  const test_support::Wizard wizard{test_support::WaitForWizard(0)};
  ASSERT_NE(wizard.window, nullptr);
  // Read before anything is typed, so this is the wizard's own proposal.
  EXPECT_EQ(test_support::TextOf(wizard.Control(setup::ui::id::FolderEdit)), app);
  // Posted, not sent: sending would wait for the window to handle the message, and the question it
  // brings up is answered only further down in this test.
  PostMessageA(wizard.window, WM_CLOSE, 0, 0);
  HWND box = nullptr;
  // #32770 is the system's class for dialog boxes. With no title given any dialog on the desktop
  // matches, so no other may be open.
  ASSERT_TRUE(test_support::WaitFor([&] { return (box = FindWindowA("#32770", nullptr)) != nullptr; }));
  EXPECT_TRUE(test_support::PressBoxButton(box, IDYES));
  EXPECT_EQ(setup.WaitForExit(30000), static_cast<DWORD>(setup::ExitCode::Cancelled));

  // The cancelled update must have left version 1 whole, with an uninstaller that still works.
  ASSERT_EQ(Remove(app), static_cast<DWORD>(setup::ExitCode::Finished));
  EXPECT_FALSE(test_support::FolderExists(app));
}

TEST_F(UpgradeTest, APerUserProductGoesToTheLocalApplicationDataAndItsEntryToTheUsersHive) {
  const std::string setupFile = Build("1", {{"a.txt", "a"}}, "");
  ASSERT_EQ(Run(setupFile, "/S"), static_cast<DWORD>(setup::ExitCode::Finished));
  const std::string app = ShellFolder(CSIDL_LOCAL_APPDATA) + "\\Programs\\Upgrade Test";
  // Also catches ShellFolder failing, as an empty result would leave no such part in the path.
  EXPECT_NE(app.find("\\AppData\\Local\\"), std::string::npos) << app;
  EXPECT_EQ(NamesIn(app), (std::vector<std::string>{"Uninstall.exe", "Uninstall.ini", "a.txt"}));
  EXPECT_EQ(TextValue(HKEY_CURRENT_USER, kEntryKey, "InstallLocation"), app);
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, kEntryKey));
  EXPECT_EQ(NumberValue(HKEY_CURRENT_USER, kEntryKey, "EstimatedSize"),
            (SizeOf(app + "\\a.txt") + SizeOf(app + "\\Uninstall.exe") + 1023) / 1024);

  ASSERT_EQ(Remove(app), static_cast<DWORD>(setup::ExitCode::Finished));
  EXPECT_FALSE(test_support::FolderExists(app));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kEntryKey));
}

// A program the packager ships with the product and names by {src} in an uninstall program:
// the removal starts it from the installation folder, where Uninstall.exe lies.
TEST_F(UpgradeTest, SourceFolderInAnUninstallProgramIsTheInstallationFolder) {
  const std::string recorder = test_support::DosPath(STAND_IN_RECORDER_EXE);
  // The recorder lies outside the source folder, so it comes in as a second file entry, renamed to
  // cleanup.exe. It runs before the removal and is waited for, because it lies in the very folder
  // being removed.
  const std::string setupFile = Build(
      "1", {{"a.txt", "a"}},
      R"("uninstallRuns": [{"program": "{src}\\cleanup.exe", "parameters": "removing", "stage": "before", "wait": true}])",
      "user", R"(, {"source": )" + Quoted(recorder) + R"(, "destination": "{app}\\cleanup.exe"})");
  const std::string app = scratch_.Path() + "Src\\Upgrade Test";
  ASSERT_EQ(Run(setupFile, "/S \"/P=" + app + "\""), static_cast<DWORD>(setup::ExitCode::Finished));

  const std::string record = scratch_.Path() + "cleanup.txt";
  // Set before the uninstaller starts, as a child gets its environment at its start. The record
  // lies outside `app` and so survives the removal.
  const test_support::ScopedEnvironment recordTo("STAND_IN_RECORD", record);
  ASSERT_EQ(Remove(app), static_cast<DWORD>(setup::ExitCode::Finished));
  // The first line is the path the program was started by, the second its parameters. Had {src}
  // meant the folder of setup.exe, no cleanup.exe would have been found there.
  EXPECT_EQ(test_support::ReadFileText(record), app + "\\cleanup.exe\nremoving\n");
  EXPECT_FALSE(test_support::FolderExists(app));
}

TEST_F(UpgradeTest, TheUninstallersTitleIsInTheLanguageOfTheInstallation) {
  const std::string setupFile = Build("1", {{"a.txt", "a"}}, R"("languages": ["English", "German"])");
  const std::string app = scratch_.Path() + "Title\\Upgrade Test";
  // The project lists the language as German, while the switch takes Deutsch.
  ASSERT_EQ(Run(setupFile, "/S /L=Deutsch \"/P=" + app + "\""), static_cast<DWORD>(setup::ExitCode::Finished));

  // Started without a language switch, so a German title can only come from what the installation
  // left behind.
  test_support::ChildProcess uninstaller = test_support::ChildProcess::Start(app + "\\Uninstall.exe", "");
  ASSERT_TRUE(uninstaller.Started());
  const test_support::Wizard wizard{test_support::WaitForWizard(0)};
  ASSERT_NE(wizard.window, nullptr);
  EXPECT_EQ(test_support::TextOf(wizard.window), "Upgrade Test entfernen");
  PostMessageA(wizard.window, WM_CLOSE, 0, 0);
  HWND box = nullptr;
  ASSERT_TRUE(test_support::WaitFor([&] { return (box = FindWindowA("#32770", "Upgrade Test entfernen")) != nullptr; }))
      << "the cancel question carries the title too";
  EXPECT_TRUE(test_support::PressBoxButton(box, IDYES));
  EXPECT_EQ(uninstaller.WaitForExit(30000), static_cast<DWORD>(setup::ExitCode::Cancelled));
  // The cancelled run has to be over before Remove starts the same Uninstall.exe again.
  EXPECT_TRUE(uninstall_e2e::WaitForRuntimeEnd(uninstaller));

  ASSERT_EQ(Remove(app), static_cast<DWORD>(setup::ExitCode::Finished));
  EXPECT_FALSE(test_support::FolderExists(app));
}

// A silent run cannot restart; a package that offers a restart tells its caller so by 3010,
// unless the project turns that off.
TEST_F(UpgradeTest, ASilentSetupThatOffersARestartEnds3010) {
  struct Case {
    const char* settings;
    DWORD code;
  };
  // 3010 is Windows' code for success with a restart required. The second case shows that
  // NoRestartExitCode wins over OfferRestart.
  const Case cases[] = {
      {R"("settings": {"OfferRestart": true})", 3010},
      {R"("settings": {"OfferRestart": true, "NoRestartExitCode": true})", 0},
      {R"("settings": {"OfferRestart": false})", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    const std::string setupFile = Build("1", {{"a.txt", "a"}}, c.settings);
    const std::string app = scratch_.Path() + "Restart\\Upgrade Test";
    // EXPECT and not ASSERT, so that a wrong code still reaches the removal below and the
    // remaining cases run.
    EXPECT_EQ(Run(setupFile, "/S \"/P=" + app + "\""), c.code);
    EXPECT_TRUE(test_support::FileExists(app + "\\a.txt")) << "installed in every case";
    // Every round installs the same product into the same folder, so each has to clear it for the
    // next one to be a first installation again.
    EXPECT_EQ(Remove(app), static_cast<DWORD>(setup::ExitCode::Finished));
  }
}

}  // namespace
