// What a log or a package could make the uninstaller delete beyond the installation: links
// inside the installation folder, paths outside it, a log whose folder is a drive or a folder
// of the machine, relative paths and wildcards. No canary may go.

#include <gtest/gtest.h>

#include <windows.h>

#include "base/exit_code.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "uninstall_fixture.h"
#include "wizard_window.h"

namespace uninstall_e2e {
namespace {

using setup::builder::ListId;

constexpr DWORD kRemoved = static_cast<DWORD>(setup::ExitCode::Finished);
constexpr DWORD kLogUnusable = static_cast<DWORD>(setup::ExitCode::MissingUninstallLog);

// A folder outside the installation with a file that must survive.
class Canary {
 public:
  Canary() { EXPECT_TRUE(test_support::WriteFileBytes(File(), {'a', 'l', 'i', 'v', 'e'})); }
  std::string Folder() const { return scratch_.Path() + "canary"; }
  std::string File() const {
    CreateDirectoryA(Folder().c_str(), nullptr);
    return Folder() + "\\canary.txt";
  }
  bool Alive() const { return test_support::ReadFileText(File()) == "alive"; }

 private:
  test_support::ScratchFolder scratch_{"canary"};
};

void DeleteWholeTree(setup::builder::PackageProject& project) {
  project.List(ListId::UninstallDeletions).push_back({"2", "@$&%04"});
}

TEST(UninstallTraps, LinksInsideTheTreeGoAsLinksAndWhatTheyPointAtStays) {
  Installation installation(DeleteWholeTree);
  ASSERT_TRUE(installation.Installed());
  Canary canary;
  const std::string app = installation.App();
  // Wine marks a link to a folder as a reparse point, a link to a file not at all: that one
  // shows only in where it resolves to.
  const std::string script = "ln -s '" + test_support::UnixPath(canary.Folder()) + "' '" + test_support::UnixPath(app) +
                             "/folder link' && ln -s '" + test_support::UnixPath(canary.File()) + "' '" +
                             test_support::UnixPath(app) + "/bin/file link'";
  ASSERT_EQ(test_support::RunUnixScript(script, canary.Folder()), 0);
  ASSERT_NE(GetFileAttributesA((app + "\\folder link").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u)
      << "Wine shows the link as a reparse point";

  const DWORD code = installation.RunUninstaller();
  EXPECT_TRUE(canary.Alive());
  // Windows removes a link as a link; Wine can only delete what a link points to, so there
  // the links stay, with the folders that hold them, and the run says so with exit code 5.
  const std::vector<std::string> left = NamesIn(app);
  for (const std::string& name : left) {
    if (name == "bin") {
      EXPECT_EQ(NamesIn(app + "\\bin"), std::vector<std::string>{"file link"});
    } else {
      EXPECT_EQ(name, "folder link");
    }
  }
  EXPECT_EQ(code, left.empty() ? kRemoved : static_cast<DWORD>(setup::ExitCode::ItemsFailed))
      << test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  EXPECT_EQ(NamesIn(canary.Folder()), std::vector<std::string>{"canary.txt"});
}

// The uninstaller's own file goes last, after its launcher has ended: by the same rules.
TEST(UninstallTraps, AnUninstallerThatIsALinkGoesAsTheLinkAndWhatItPointsAtStays) {
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  Canary canary;
  const std::string target = canary.Folder() + "\\real uninstaller.exe";
  ASSERT_TRUE(CopyFileA(installation.Uninstaller().c_str(), target.c_str(), TRUE));
  ASSERT_TRUE(DeleteFileA(installation.Uninstaller().c_str()));
  ASSERT_EQ(test_support::RunUnixScript("ln -s '" + test_support::UnixPath(target) + "' '" +
                                            test_support::UnixPath(installation.Uninstaller()) + "'",
                                        canary.Folder()),
            0);

  const DWORD code = installation.RunUninstaller();
  const std::string log = test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  EXPECT_TRUE(test_support::FileExists(target)) << log;
  EXPECT_EQ(log.find("deleted: " + installation.Uninstaller()), std::string::npos) << log;
  // Wine opens what a file link points to, so there the link stays, and the run says so.
  const std::vector<std::string> left = NamesIn(installation.App());
  EXPECT_EQ(code, left.empty() ? kRemoved : static_cast<DWORD>(setup::ExitCode::ItemsFailed)) << log;
  if (!left.empty()) {
    EXPECT_EQ(left, std::vector<std::string>{"Uninstall.exe"});
  }
}

// A setup cut short between completing a staged file and moving it over its destination
// leaves it under its staged name; the removal takes those of the folders it empties, and
// nothing that only carries the name.
TEST(UninstallTraps, StagedFilesLeftInTheInstallationGoAndLookAlikesAndLinksStayWithTheirFolders) {
  struct Case {
    const char* planted;
    std::vector<std::string> plain;  // relative to the installation folder
    bool linkInApp;                  // "~inst-89abcdef.tmp" there, a link to the canary
    std::vector<std::string> appLeft, binLeft;
  };
  const Case cases[] = {
      {"staged files of ours", {"~inst-0123abcd.tmp", "bin\\~inst-00000001.tmp"}, false, {}, {}},
      {"a look-alike and a link",
       {"bin\\~inst-4567CDEF.tmp"},
       true,
       {"bin", "~inst-89abcdef.tmp"},
       {"~inst-4567CDEF.tmp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planted);
    Installation installation;
    ASSERT_TRUE(installation.Installed());
    Canary canary;
    const std::string app = installation.App();
    for (const std::string& name : c.plain) ASSERT_TRUE(test_support::WriteFileBytes(app + "\\" + name, {'s'}));
    if (c.linkInApp) {
      ASSERT_EQ(test_support::RunUnixScript(
                    "ln -s " + test_support::ShellQuoted(test_support::UnixPath(canary.File())) + " " +
                        test_support::ShellQuoted(test_support::UnixPath(app)) + "/~inst-89abcdef.tmp",
                    canary.Folder()),
                0);
    }

    const DWORD code = installation.RunUninstaller();
    const std::string log = test_support::ReadFileText(installation.RunLog()).value_or("no run log");
    EXPECT_EQ(code, kRemoved) << log;
    EXPECT_EQ(NamesIn(app), c.appLeft) << log;
    EXPECT_EQ(NamesIn(app + "\\bin"), c.binLeft) << log;
    EXPECT_TRUE(canary.Alive());
    for (const std::string& name : c.appLeft.empty() ? c.plain : std::vector<std::string>{})
      EXPECT_NE(log.find("left by a setup that was cut short, deleted: " + app + "\\" + name), std::string::npos)
          << log;
  }
}

void IniFileInAFolderOfItsOwn(setup::builder::PackageProject& project) {
  project.List(ListId::IniEntries).push_back({"@$&%04\\conf\\conf.ini", "main", "key", "value", "1", "1"});
}

// The profile calls write through whatever a name leads to; a planted link must not carry the
// removal's writes to the file it points at.
TEST(UninstallTraps, AnIniFileReachedThroughALinkIsNotWrittenAndIsAFailedItem) {
  Installation installation(IniFileInAFolderOfItsOwn);
  ASSERT_TRUE(installation.Installed());
  Canary canary;
  const std::string app = installation.App();
  const std::string canaryText = "[main]\r\nkey=value\r\nother=value\r\n";
  for (const char* name : {"\\settings.ini", "\\conf.ini"})
    ASSERT_TRUE(test_support::WriteFileBytes(canary.Folder() + name, {canaryText.begin(), canaryText.end()}));
  ASSERT_TRUE(DeleteFileA(installation.IniFile().c_str()));
  ASSERT_TRUE(test_support::RemoveTree(app + "\\conf"));
  // One link as the file itself, one as the folder on its way.
  const std::string script = "ln -s '" + test_support::UnixPath(canary.Folder() + "\\settings.ini") + "' '" +
                             test_support::UnixPath(installation.IniFile()) + "' && ln -s '" +
                             test_support::UnixPath(canary.Folder()) + "' '" + test_support::UnixPath(app) + "/conf'";
  ASSERT_EQ(test_support::RunUnixScript(script, canary.Folder()), 0);

  const DWORD code = installation.RunUninstaller();
  const std::string log = test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  for (const char* name : {"\\settings.ini", "\\conf.ini"})
    EXPECT_EQ(test_support::ReadFileText(canary.Folder() + name), canaryText) << name << "\n" << log;
  EXPECT_TRUE(canary.Alive());
  EXPECT_EQ(code, static_cast<DWORD>(setup::ExitCode::ItemsFailed)) << log;
  for (const std::string& entry : {"remove INI key (the file is a link) " + installation.IniFile() + " [main] key",
                                   "remove INI key (the file is a link) " + installation.IniFile() + " [main] other",
                                   "remove INI key " + app + "\\conf\\conf.ini [main] key"})
    EXPECT_NE(log.find("failed: " + entry + " (Windows error"), std::string::npos) << entry << "\n" << log;
  EXPECT_EQ(log.find("removed INI key"), std::string::npos) << log;
}

// The font's file is among the logged files too: where Wine keeps a link that both steps try,
// it is one item that failed, not two.
TEST(UninstallTraps, AFontFileThatIsALinkStaysAndCountsAsOneFailedItem) {
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  Canary canary;
  ASSERT_TRUE(DeleteFileA(installation.FontFile().c_str()));
  ASSERT_EQ(test_support::RunUnixScript("ln -s '" + test_support::UnixPath(canary.File()) + "' '" +
                                            test_support::UnixPath(installation.FontFile()) + "'",
                                        canary.Folder()),
            0);

  installation.RunUninstaller();
  const std::string log = test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  EXPECT_TRUE(canary.Alive());
  size_t failures = 0;
  for (size_t at = log.find("failed: "); at != std::string::npos; at = log.find("failed: ", at + 1))
    failures += log.substr(at, log.find('\n', at) - at).find(installation.FontFile()) != std::string::npos;
  EXPECT_EQ(failures, 1u) << log;
  EXPECT_NE(log.find("failed again, counted once: "), std::string::npos) << log;
}

TEST(UninstallTraps, ALoggedPathOutsideTheTreeThatDoesNotExistDeletesNothing) {
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  Canary canary;
  std::vector<std::string> items = installation.LoggedItems();
  items.push_back(canary.Folder() + "\\missing.txt");
  ASSERT_TRUE(installation.RewriteLog(items, installation.App() + "\\"));
  EXPECT_EQ(installation.RunUninstaller(), kRemoved);
  EXPECT_TRUE(canary.Alive());
  EXPECT_FALSE(test_support::FolderExists(installation.App()));
}

TEST(UninstallTraps, RelativePathsAndWildcardsInTheLogAreSkipped) {
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  const std::string app = installation.App();
  // The removal runs in the temporary folder: a relative path would land there.
  const std::string tempCanary = test_support::TempFolder() + "setuprt trap canary.txt";
  ASSERT_TRUE(test_support::WriteFileBytes(tempCanary, {'x'}));
  ASSERT_TRUE(test_support::WriteFileBytes(app + "\\notes.txt", {'x'}));
  const std::pair<std::string, const char*> traps[] = {
      {"setuprt trap canary.txt", "not a plain absolute path"},
      {"..\\Temp\\setuprt trap canary.txt", "not a plain absolute path"},
      {app + "\\*.txt", "holds a wildcard"},
      {app + "\\note?.txt", "holds a wildcard"},
  };
  std::vector<std::string> items = installation.LoggedItems();
  for (const auto& [trap, reason] : traps) items.push_back(trap);
  ASSERT_TRUE(installation.RewriteLog(items, app + "\\"));
  // Each is an item not done, named with its reason; notes.txt, which the wildcards would
  // have matched, is still there.
  EXPECT_EQ(installation.RunUninstaller(), static_cast<DWORD>(setup::ExitCode::ItemsFailed));
  const std::string log = test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  for (const auto& [trap, reason] : traps)
    EXPECT_NE(log.find("failed: delete " + trap + " (refused, " + reason + ")\r\n"), std::string::npos) << log;
  EXPECT_TRUE(test_support::FileExists(tempCanary));
  EXPECT_EQ(NamesIn(app), (std::vector<std::string>{"notes.txt"}));
  DeleteFileA(tempCanary.c_str());
}

TEST(UninstallTraps, ALogWhoseFolderIsNoInstallationFolderRemovesNothing) {
  for (const std::string& folder : {std::string("C:\\"), std::string(""), std::string("C:"), std::string("App\\"),
                                    std::string("C:\\windows\\"), test_support::TempFolder()}) {
    SCOPED_TRACE("key 1: '" + folder + "'");
    Installation installation(DeleteWholeTree);
    ASSERT_TRUE(installation.Installed());
    ASSERT_TRUE(installation.RewriteLog(installation.LoggedItems(), folder));
    EXPECT_EQ(installation.RunUninstaller(), kLogUnusable) << "silent: no box holds it up";
    EXPECT_EQ(NamesIn(installation.App()), (std::vector<std::string>{"Uninstall.exe", "Uninstall.ini", "bin", "cache",
                                                                     "fonts", "logs", "readme.txt", "settings.ini"}));
    EXPECT_TRUE(ValueExists(HKEY_CURRENT_USER, kArpKey, "DisplayName"));
    EXPECT_TRUE(test_support::FolderExists(installation.GroupFolder()));
  }
}

TEST(UninstallTraps, AMissingLogIsToldAndEndsWithFour) {
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  DeleteFileA((installation.App() + "\\Uninstall.ini").c_str());
  test_support::ChildProcess uninstaller = test_support::ChildProcess::Start(installation.Uninstaller(), "");
  HWND box = test_support::WaitForMessageBox(0);
  ASSERT_NE(box, nullptr);
  EXPECT_NE(test_support::MessageBoxText(box).find("Uninstall.ini"), std::string::npos)
      << test_support::MessageBoxText(box);
  EXPECT_EQ(test_support::WindowText(box), "Remove Test Product");
  test_support::SaveScreenshot(box, "uninstall-missing-log");
  test_support::PressOk(box);
  EXPECT_EQ(uninstaller.WaitForExit(), kLogUnusable);
  EXPECT_TRUE(test_support::FileExists(installation.App() + "\\readme.txt"));
}

}  // namespace
}  // namespace uninstall_e2e
