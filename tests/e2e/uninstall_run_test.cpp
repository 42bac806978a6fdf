// Uninstall.exe removes what the installation made, started by a caller that waits for it:
// every logged file and link, the registry values with their emptied keys, the INI entries,
// the font, the package's own deletions, the emptied folders, and finally the uninstaller and
// its log; a file the user added stays with its folder.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "base/exit_code.h"
#include "base/win_handles.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "uninstall/removal_paths.h"
#include "uninstall_fixture.h"
#include "wizard_window.h"

namespace uninstall_e2e {
namespace {

using test_support::WaitFor;

// Called right after the launcher exits and before the wait for the runtime, so it holds only what
// must be done by the time the caller's wait returns. What is left in the installation folder is
// checked by the tests themselves, because Uninstall.exe goes later than that.
void ExpectEverythingRemoved(const Installation& installation) {
  const std::string app = installation.App();
  EXPECT_FALSE(ValueExists(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Settings", "Path"));
  EXPECT_TRUE(ValueExists(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Settings", "Kept"))
      << "a value without the remove flag stays, and with it its key";
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Deep"))
      << "emptied keys are pruned up to the first one that holds something";
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Runtime"));
  // The Kept value holds Settings, and Settings holds this key, so pruning after Deep and Runtime
  // has to stop below it.
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, kTestKey));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kArpKey)) << "the Add/Remove Programs entry";
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion"))
      << "pruning stops at the first key that holds something";
  EXPECT_FALSE(ValueExists(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", kFontName));
  EXPECT_FALSE(test_support::FolderExists(installation.GroupFolder())) << "the emptied program group";
  EXPECT_TRUE(test_support::FolderExists(setup::ParentPath(installation.GroupFolder())))
      << "the Start menu's programs folder stays";
}

// Handed to Installation to alter the package before it is built. Both lists start the same
// recorder and differ only in the argument, so the text in the record tells which list was run.
void WithRemovalProgram(setup::builder::PackageProject& project) {
  // The uninstaller's own record, after all was removed, waited for; the setup's is not run.
  project.List(setup::builder::ListId::SetupRuns)
      .push_back({"", test_support::DosPath(STAND_IN_RECORDER_EXE), "setup-program", "0", "1", "1"});
  project.List(setup::builder::ListId::UninstallRuns)
      .push_back({"", test_support::DosPath(STAND_IN_RECORDER_EXE), "removal-program", "0", "1", "1"});
}

// The runtime copy the launcher started, named by the run log's first line.
std::string RuntimeCopyOf(const std::string& runLog) {
  // A missing or unreadable log becomes an empty text, which fails the prefix test below and gives
  // an empty result.
  const std::string text = test_support::ReadFileText(runLog).value_or("");
  const std::string prefix = "command line: ";
  const size_t end = text.find(".exe ");
  // Searching backwards from position 0 can match only at the very start, so a log that opens with
  // anything else yields an empty string. The trailing blank in ".exe " means the path has to be
  // followed by an argument.
  if (text.rfind(prefix, 0) != 0 || end == std::string::npos) return {};
  // Keeps ".exe" and drops the blank: for "command line: C:\T\run.exe /S" the prefix is 14 long
  // and end is 22, so 22 + 4 - 14 = 12 characters are taken, "C:\T\run.exe".
  return text.substr(prefix.size(), end + 4 - prefix.size());
}

// Looks the path up in the list of file operations Windows carries out at the next start. The path
// must not be empty, since an empty one equals the tail of the first entry; the caller asserts
// that beforehand. A key or value that can't be read counts as not marked.
bool MarkedForDeletionAtRestart(const std::string& path) {
  setup::UniqueRegKey key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\Session Manager", 0, KEY_READ,
                    key.Receive()) != ERROR_SUCCESS)
    return false;
  // Zero-filled, so strlen still finds an end behind the value's last byte. A value larger than
  // this makes the query fail, which reads as not marked.
  std::vector<char> data(1 << 20);
  DWORD size = static_cast<DWORD>(data.size());
  if (RegQueryValueExA(key.Get(), "PendingFileRenameOperations", nullptr, nullptr, reinterpret_cast<BYTE*>(data.data()),
                       &size) != ERROR_SUCCESS)
    return false;
  // Pairs of source and destination; a deletion has an empty destination.
  for (size_t at = 0; at < size; at += std::strlen(data.data() + at) + 1) {
    const std::string entry = data.data() + at;
    if (entry.size() >= path.size() && _stricmp(entry.c_str() + entry.size() - path.size(), path.c_str()) == 0)
      return true;
  }
  return false;
}

TEST(UninstallRun, SilentRemovalFromAWaitingCallerLeavesOnlyWhatTheUserAdded) {
  Installation installation(WithRemovalProgram);
  ASSERT_TRUE(installation.Installed());
  const std::string app = installation.App();
  // Not in the installation's log, so the removal has to leave it, and with it the folder.
  ASSERT_TRUE(test_support::WriteFileBytes(app + "\\notes.txt", {'m', 'i', 'n', 'e'}));

  // Beside the installation folder, not in it, so the recorder's file can't show up among the
  // names counted there at the end.
  const std::string record = installation.App() + "\\..\\program.txt";
  // Set once the installation is done, so the record can hold only programs started during the
  // removal.
  const test_support::ScopedEnvironment recordTo("STAND_IN_RECORD", record);
  const auto started = std::chrono::steady_clock::now();
  // The whole /LOG argument is quoted, which keeps a path with blanks in one piece.
  test_support::ChildProcess uninstaller = test_support::ChildProcess::Start(
      installation.Uninstaller(), "/S \"/LOG=" + installation.RunLog() + "\"", {}, test_support::Elevation::Limited);
  ASSERT_TRUE(uninstaller.Started());
  EXPECT_EQ(uninstaller.WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::Finished))
      << test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  const auto waited = std::chrono::steady_clock::now() - started;
  // A launcher that merely started its runtime copy and left at once would be expected to fall
  // below this bound.
  EXPECT_GE(waited, std::chrono::milliseconds(200)) << "the wait covers the removal";

  ExpectEverythingRemoved(installation);
  const std::string ran = test_support::ReadFileText(record).value_or("");
  // Also proves that a record was written at all; without it the next check would pass on an empty
  // text.
  EXPECT_NE(ran.find("removal-program"), std::string::npos) << ran;
  EXPECT_EQ(ran.find("setup-program"), std::string::npos) << ran;
  EXPECT_FALSE(test_support::FileExists(app + "\\Uninstall.ini")) << "gone once the caller's wait returned";
  // Has to come before the folder is listed: Uninstall.exe is removed only after the launcher has
  // ended, so an earlier look could still find it.
  EXPECT_TRUE(WaitForRuntimeEnd(uninstaller));
  EXPECT_EQ(NamesIn(app), (std::vector<std::string>{"notes.txt"})) << "Uninstall.exe goes before the runtime ends";

  const std::string runtime = RuntimeCopyOf(installation.RunLog());
  ASSERT_FALSE(runtime.empty());
  // Windows doesn't delete a program's file while it runs, so the runtime copy may be either gone
  // already or queued for the next restart.
  EXPECT_TRUE(!test_support::FileExists(runtime) || MarkedForDeletionAtRestart(runtime)) << runtime;
  // Deletes a whole folder derived from the log's text, which is why an empty path must have ended
  // the test above.
  test_support::RemoveTree(setup::ParentPath(runtime));
}

TEST(UninstallRun, RemovalOfAnUntouchedInstallationRemovesTheFolderAndItsEmptiedParent) {
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  test_support::ChildProcess uninstaller =
      test_support::ChildProcess::Start(installation.Uninstaller(), "/S", {}, test_support::Elevation::Limited);
  EXPECT_EQ(uninstaller.WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::Finished));
  ExpectEverythingRemoved(installation);
  // The folder and its parent can go only after Uninstall.exe has, so both checks below depend on
  // this wait.
  EXPECT_TRUE(WaitForRuntimeEnd(uninstaller));
  EXPECT_FALSE(test_support::FolderExists(installation.App()));
  EXPECT_FALSE(test_support::FolderExists(installation.Product()));
}

// Read-only files, the uninstaller's pair among them, go as any other.
TEST(UninstallRun, ReadOnlyInstalledFilesAreRemovedToo) {
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  const std::string app = installation.App();
  // DeleteFile refuses a file with this attribute, so the removal has to deal with the attribute
  // first.
  for (const char* name : {"\\readme.txt", "\\bin\\tool.dll", "\\Uninstall.exe", "\\Uninstall.ini"})
    ASSERT_TRUE(SetFileAttributesA((app + name).c_str(), FILE_ATTRIBUTE_READONLY)) << name;
  EXPECT_EQ(installation.RunUninstaller(), static_cast<DWORD>(setup::ExitCode::Finished))
      << test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  // There is no separate wait for the runtime here; the check relies on RunUninstaller having
  // covered it.
  EXPECT_FALSE(test_support::FolderExists(app)) << NamesIn(app).size() << " names left";
}

void OfferingAProgramAfterTheRemoval(setup::builder::PackageProject& project) {
  project.Set(setup::setting::OfferAfterUninstallPage, "1");
  project.Set(setup::setting::AfterUninstallPage, test_support::DosPath(STAND_IN_RECORDER_EXE));
}

TEST(UninstallRun, TheAfterUninstallPageOpensAlsoInASilentRun) {
  Installation installation(OfferingAProgramAfterTheRemoval);
  ASSERT_TRUE(installation.Installed());
  const std::string record = installation.Product() + "\\..\\after.txt";
  const test_support::ScopedEnvironment recordTo("STAND_IN_RECORD", record);
  EXPECT_EQ(installation.RunUninstaller(), static_cast<DWORD>(setup::ExitCode::Finished));
  // Polled, since the uninstaller's exit doesn't show that the program it opened has already
  // written its record.
  EXPECT_TRUE(WaitFor([&] { return test_support::FileExists(record); }, 5000)) << "the box is ticked from the start";
}

// Installs one DLL image under two names, so that the flag in the registration list is the only
// difference that matters. The files are appended to the project's own, while the list of
// registrations is replaced.
void WithTwoServers(setup::builder::PackageProject& project) {
  for (const char* name : {"flagged.dll", "unflagged.dll"}) {
    setup::builder::FileDefinition file;
    file.bytes = test_support::ProgramImage(STAND_IN_SERVER_DLL);
    file.destination = std::string("@$&%04\\servers\\") + name;
    project.files.push_back(file);
  }
  project.List(setup::builder::ListId::ServerRegistrations) = {{"@$&%04\\servers\\flagged.dll", "1"},
                                                               {"@$&%04\\servers\\unflagged.dll", "0"}};
}

// Compares whole lines: a substring search for "registered|" with a path would also be satisfied
// by "unregistered|" with the same path.
bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(UninstallRun, AServerWithTheFlagIsUnregisteredByTheSystemsToolAndOneWithoutIsLeftAlone) {
  test_support::ScratchFolder marks{"server marks"};
  const std::string markFile = marks.Path() + "servers.log";
  // Must precede the installation, because the setup already registers the servers and their marks
  // have to reach this file.
  const test_support::ScopedEnvironment markTo("STAND_IN_LOG", markFile);
  Installation installation(WithTwoServers);
  ASSERT_TRUE(installation.Installed());
  const std::string flagged = installation.App() + "\\servers\\flagged.dll";
  const std::string unflagged = installation.App() + "\\servers\\unflagged.dll";
  ASSERT_TRUE(WaitFor(
      [&] {
        const auto lines = test_support::ReadLines(markFile);
        return HasLine(lines, "registered|" + flagged) && HasLine(lines, "registered|" + unflagged);
      },
      15000))
      << "the installation registered both";
  // Found first by a search of the program's folder or of the current folder.
  const std::string planted = installation.App() + "\\regsvr32.exe";
  // The uninstaller is started below with this same folder as its current folder, so one file
  // covers both kinds of search. Its image differs from the system's tool by leaving "planted|"
  // marks.
  ASSERT_TRUE(test_support::WriteFileBytes(planted, test_support::ProgramImage(STAND_IN_REGSVR32_EXE)));

  // Without elevation, as from the list of installed programs: elevated under Wine, the
  // removal would keep to the installation folder (see Installation::RunUninstaller).
  test_support::ChildProcess uninstaller =
      test_support::ChildProcess::Start(installation.Uninstaller(), "/S \"/LOG=" + installation.RunLog() + "\"",
                                        installation.App(), test_support::Elevation::Limited);
  ASSERT_TRUE(uninstaller.Started());
  const auto code = uninstaller.WaitForExit(60000);
  EXPECT_TRUE(WaitForRuntimeEnd(uninstaller));
  const std::string runLog = test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  EXPECT_EQ(code, static_cast<DWORD>(setup::ExitCode::Finished)) << runLog;
  // The tool's outcome is not watched; its mark is waited for with a bound.
  EXPECT_TRUE(WaitFor([&] { return HasLine(test_support::ReadLines(markFile), "unregistered|" + flagged); }, 15000))
      << test_support::ReadFileText(markFile).value_or("no marks");
  // Every tool the removal started has ended with the runtime, so no mark can come later.
  for (const std::string& line : test_support::ReadLines(markFile)) {
    EXPECT_NE(line, "unregistered|" + unflagged);
    // A result of 0 means the line begins with the prefix, so any such line shows that the planted
    // program ran.
    EXPECT_NE(line.rfind("planted|", 0), 0u) << line;
  }
  const std::vector<std::string> logged = test_support::ReadLines(installation.RunLog());
  EXPECT_TRUE(HasLine(logged, "unregistration started: " + flagged)) << runLog;
  for (const std::string& line : logged)
    EXPECT_EQ(line.find("unregistration started: " + unflagged), std::string::npos);
  EXPECT_FALSE(test_support::FileExists(flagged));
  DeleteFileA(planted.c_str());
}

}  // namespace
}  // namespace uninstall_e2e
