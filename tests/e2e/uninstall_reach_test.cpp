// What a package or a log can make the removal reach outside the installation, however a path
// is spelt: none of the machine's folders is deleted or emptied, nor a folder that holds one,
// no step of a path is followed through a link, and the run log names each skip. Wine cannot
// make junctions (setting a reparse point fails); a Unix symbolic link, which Wine reports as
// a reparse point for a folder (and follows, even when asked not to), stands in for one.

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "base/exit_code.h"
#include "file_system.h"
#include "pages_wine.h"
#include "path_spellings.h"
#include "process_helpers.h"
#include "uninstall/removal_paths.h"
#include "uninstall_fixture.h"
#include "wizard_run.h"

namespace uninstall_e2e {
namespace {

using setup::builder::ListId;

constexpr DWORD kRemoved = static_cast<DWORD>(setup::ExitCode::Finished);
constexpr DWORD kLogUnusable = static_cast<DWORD>(setup::ExitCode::MissingUninstallLog);
constexpr char kCanaryName[] = "setuprt canary.txt";

std::string ShellFolder(int csidl) {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

struct MachineFolder {
  const char* kind;
  std::string path;  // no trailing backslash, but for the drive root
};

std::vector<MachineFolder> MachineFolders() {
  std::string temp = test_support::TempFolder();
  temp.pop_back();
  return {{"Windows", ShellFolder(CSIDL_WINDOWS)},
          {"system", ShellFolder(CSIDL_SYSTEM)},
          {"Program Files", ShellFolder(CSIDL_PROGRAM_FILES)},
          {"profile", ShellFolder(CSIDL_PROFILE)},
          {"Desktop", ShellFolder(CSIDL_DESKTOPDIRECTORY)},
          {"Documents", ShellFolder(CSIDL_PERSONAL)},
          {"Start Menu", ShellFolder(CSIDL_STARTMENU)},
          {"Programs", ShellFolder(CSIDL_PROGRAMS)},
          {"Startup", ShellFolder(CSIDL_STARTUP)},
          {"application data", ShellFolder(CSIDL_APPDATA)},
          {"Fonts", ShellFolder(CSIDL_FONTS)},
          {"temporary folder", temp},
          {"drive root", "C:\\"}};
}

using test_support::Inside;

const std::vector<test_support::PathSpelling>& kSpellings = test_support::FolderSpellings();

// A file in each machine folder that must outlive every removal.
class Canaries {
 public:
  Canaries() {
    for (const MachineFolder& folder : MachineFolders()) {
      const DWORD attributes = GetFileAttributesA(folder.path.c_str());
      // Only in a prefix whose user folders are real folders, never links into a home folder.
      EXPECT_FALSE(attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) << folder.path;
      EXPECT_TRUE(test_support::WriteFileBytes(Inside(folder.path, kCanaryName), {'a', 'l', 'i', 'v', 'e'}))
          << folder.path;
    }
  }
  ~Canaries() {
    for (const MachineFolder& folder : MachineFolders()) DeleteFileA(Inside(folder.path, kCanaryName).c_str());
  }
  void ExpectAlive() const {
    for (const MachineFolder& folder : MachineFolders()) {
      EXPECT_TRUE(test_support::FolderExists(folder.path)) << folder.kind;
      EXPECT_EQ(test_support::ReadFileText(Inside(folder.path, kCanaryName)), "alive") << folder.kind;
    }
  }
};

const test_support::PathSpelling* currentSpelling = nullptr;

// The package's own lists: each machine folder deleted as a tree, and a file in it deleted.
void TreeAndFileDeletionsOfEveryMachineFolder(setup::builder::PackageProject& project) {
  for (const MachineFolder& folder : MachineFolders()) {
    const std::string spelt = currentSpelling->spell(folder.path);
    project.List(ListId::UninstallDeletions).push_back({"2", spelt});
    project.List(ListId::UninstallDeletions).push_back({"0", Inside(spelt, "setuprt package victim.txt")});
  }
}

TEST(UninstallReach, NoSpellingOfAMachineFolderLetsTheRemovalDeleteOrEmptyIt) {
  Canaries canaries;
  for (const test_support::PathSpelling& spelling : kSpellings) {
    SCOPED_TRACE(spelling.name);
    currentSpelling = &spelling;
    Installation installation(TreeAndFileDeletionsOfEveryMachineFolder);
    ASSERT_TRUE(installation.Installed());
    // Lines of the log: a file in each machine folder, then the folder itself as a file.
    std::vector<std::string> items = installation.LoggedItems();
    for (const MachineFolder& folder : MachineFolders()) {
      const std::string spelt = spelling.spell(folder.path);
      items.push_back(Inside(spelt, "setuprt log victim.txt"));
      items.push_back(spelt);
    }
    ASSERT_TRUE(installation.RewriteLog(items, installation.App() + "\\"));
    const DWORD code = installation.RunUninstaller();
    const std::string log = test_support::ReadFileText(installation.RunLog()).value_or("");
    // What the removal was asked to delete and refused is still there: not done.
    EXPECT_EQ(code, static_cast<DWORD>(setup::ExitCode::ItemsFailed)) << log;
    canaries.ExpectAlive();
    // Each is named by the log and by the package, and counted once: the log's copy of a
    // spelling can lose a trailing space, and then only the second line, "failed again,
    // counted once", carries the spelling as given.
    for (const MachineFolder& folder : MachineFolders())
      EXPECT_NE(log.find("delete " + spelling.spell(folder.path) + " (refused, a drive root or system folder)\r\n"),
                std::string::npos)
          << folder.kind << "\n"
          << log;
    EXPECT_FALSE(test_support::FolderExists(installation.App())) << "the installation itself goes";
  }
}

TEST(UninstallReach, NoSpellingOfAMachineFolderIsTakenForTheInstallationFolder) {
  Canaries canaries;
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  for (const MachineFolder& folder : MachineFolders()) {
    for (const test_support::PathSpelling& spelling : kSpellings) {
      SCOPED_TRACE(std::string(folder.kind) + ", " + spelling.name);
      // Its files as the log of an installation into that folder would list them.
      const std::string spelt = spelling.spell(folder.path);
      const std::string recorded = Inside(spelt, "");
      ASSERT_TRUE(installation.RewriteLog({Inside(spelt, kCanaryName)}, recorded));
      const DWORD code = installation.RunUninstaller();
      // A spelling that leads to no folder at all (a trailing space before a backslash, which
      // Windows keeps) finds nothing to remove; every other one is refused.
      if (test_support::FolderExists(recorded)) {
        EXPECT_EQ(code, kLogUnusable);
      } else {
        EXPECT_TRUE(code == kLogUnusable || code == kRemoved) << code;
      }
    }
  }
  canaries.ExpectAlive();
  EXPECT_TRUE(test_support::FileExists(installation.App() + "\\readme.txt"));
}

void DeletionsThroughALink(setup::builder::PackageProject& project) {
  auto& deletions = project.List(ListId::UninstallDeletions);
  deletions.push_back({"2", "@$&%04\\link\\sub"});    // a tree behind a link in the middle
  deletions.push_back({"1", "@$&%04\\link\\empty"});  // an empty folder behind it
  deletions.push_back({"2", "@$&%04\\link"});         // a tree that is a link at its end
}

TEST(UninstallReach, NoStepOfAPathIsFollowedThroughALink) {
  test_support::ScratchFolder outside("outside");
  const std::string target = outside.Path() + "target";
  ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((target + "\\sub").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((target + "\\empty").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((target + "\\pruned").c_str(), nullptr));
  ASSERT_TRUE(test_support::WriteFileBytes(target + "\\canary.txt", {'a', 'l', 'i', 'v', 'e'}));
  ASSERT_TRUE(test_support::WriteFileBytes(target + "\\sub\\deep.txt", {'d'}));
  const std::vector<std::string> before = {"canary.txt", "empty", "pruned", "sub"};

  Installation installation(DeletionsThroughALink);
  ASSERT_TRUE(installation.Installed());
  const std::string app = installation.App();
  ASSERT_EQ(
      test_support::RunUnixScript("ln -s " + test_support::ShellQuoted(test_support::UnixPath(target)) + " " +
                                      test_support::ShellQuoted(test_support::UnixPath(app + "\\link")) + " && ln -s " +
                                      test_support::ShellQuoted(test_support::UnixPath(target + "\\canary.txt")) + " " +
                                      test_support::ShellQuoted(test_support::UnixPath(app + "\\file link")),
                                  outside.Path()),
      0);
  ASSERT_NE(GetFileAttributesA((app + "\\link").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u)
      << "Wine shows the link to a folder as a reparse point";
  std::vector<std::string> items = installation.LoggedItems();
  items.push_back(app + "\\link\\canary.txt");        // a file behind a link in the middle
  items.push_back(app + "\\link\\pruned\\gone.txt");  // pruning behind it
  items.push_back(app + "\\file link");               // a link to a file at the end
  ASSERT_TRUE(installation.RewriteLog(items, app + "\\"));

  const DWORD code = installation.RunUninstaller();
  const std::string log = test_support::ReadFileText(installation.RunLog()).value_or("");
  EXPECT_EQ(NamesIn(target), before) << log;
  EXPECT_EQ(test_support::ReadFileText(target + "\\canary.txt"), "alive");
  EXPECT_EQ(NamesIn(target + "\\sub"), std::vector<std::string>{"deep.txt"});
  for (const std::string& skipped :
       {app + "\\link\\canary.txt", app + "\\link\\pruned\\gone.txt", app + "\\link\\sub", app + "\\link\\empty"})
    EXPECT_NE(log.find("failed: delete " + skipped + " (refused, passes through a junction or symbolic link)\r\n"),
              std::string::npos)
        << skipped << "\n"
        << log;
  // Windows removes a link as a link; Wine can only delete what a link points to, so there
  // the links stay, and the run says so with exit code 5.
  EXPECT_EQ(NamesIn(app), (std::vector<std::string>{"file link", "link"})) << log;
  EXPECT_EQ(code, static_cast<DWORD>(setup::ExitCode::ItemsFailed)) << log;
  test_support::RunUnixScript("rm -f " + test_support::ShellQuoted(test_support::UnixPath(app + "\\link")) + " " +
                                  test_support::ShellQuoted(test_support::UnixPath(app + "\\file link")),
                              outside.Path());
}

TEST(UninstallReach, ALinkAsTheInstallationFolderRemovesNothing) {
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  const std::string link = installation.Product() + "\\link to app";
  ASSERT_EQ(
      test_support::RunUnixScript("ln -s " + test_support::ShellQuoted(test_support::UnixPath(installation.App())) +
                                      " " + test_support::ShellQuoted(test_support::UnixPath(link)),
                                  installation.Product()),
      0);
  std::vector<std::string> items;
  for (const std::string& item : installation.LoggedItems())
    items.push_back(item.rfind(installation.App(), 0) == 0 ? link + item.substr(installation.App().size()) : item);
  ASSERT_TRUE(installation.RewriteLog(items, link + "\\"));
  EXPECT_EQ(installation.RunUninstaller(), kLogUnusable);
  EXPECT_TRUE(test_support::FileExists(installation.App() + "\\readme.txt"));
  EXPECT_TRUE(test_support::FileExists(installation.App() + "\\bin\\tool.dll"));
  test_support::RunUnixScript("rm -f " + test_support::ShellQuoted(test_support::UnixPath(link)),
                              installation.Product());
}

// The user's folders and the public ones that a package may put files into; in a fresh prefix
// each holds nothing else, so the removal of the package's file empties it.
std::vector<std::string> UserFolders() {
  const std::string quickLaunch = ShellFolder(CSIDL_APPDATA) + "\\Microsoft\\Internet Explorer\\Quick Launch";
  return {ShellFolder(CSIDL_FAVORITES),
          ShellFolder(CSIDL_SENDTO),
          quickLaunch,
          ShellFolder(CSIDL_MYMUSIC),
          ShellFolder(CSIDL_MYPICTURES),
          ShellFolder(CSIDL_MYVIDEO),
          ShellFolder(CSIDL_PROFILE) + "\\Downloads",
          ShellFolder(CSIDL_TEMPLATES),
          ShellFolder(CSIDL_DESKTOPDIRECTORY),
          ShellFolder(CSIDL_PERSONAL),
          ShellFolder(CSIDL_STARTUP),
          ShellFolder(CSIDL_RECENT),
          ShellFolder(CSIDL_COMMON_DOCUMENTS),
          ShellFolder(CSIDL_COMMON_MUSIC),
          ShellFolder(CSIDL_COMMON_DESKTOPDIRECTORY)};
}

void FilesInEveryUserFolder(setup::builder::PackageProject& project) {
  for (const std::string& folder : UserFolders()) {
    setup::builder::FileDefinition file;
    file.bytes = std::vector<uint8_t>{'p'};
    file.destination = folder + "\\setuprt package file.txt";
    file.fileTime = test_support::kFileTime;
    project.files.push_back(file);
  }
}

bool IsRealFolder(const std::string& folder) {
  const DWORD attributes = GetFileAttributesA(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
         !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The folders of the list that this machine does not have yet (Quick Launch and its parent,
// here), made for the test and removed again, as other tests expect a machine without them.
class MissingFoldersMade {
 public:
  explicit MissingFoldersMade(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
      for (const std::string& needed : {setup::ParentPath(folder), folder}) {
        if (test_support::FolderExists(needed)) continue;
        if (CreateDirectoryA(needed.c_str(), nullptr)) made_.push_back(needed);
      }
    }
  }
  ~MissingFoldersMade() {
    for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder) RemoveDirectoryA(folder->c_str());
  }

 private:
  std::vector<std::string> made_;
};

TEST(UninstallReach, TheUsersFoldersSurviveTheRemovalOfFilesPutIntoThem) {
  const MissingFoldersMade made(UserFolders());
  // Only in a prefix whose user folders are real folders, never links into a home folder.
  for (const std::string& folder : UserFolders()) ASSERT_TRUE(IsRealFolder(folder)) << folder;
  Installation installation(FilesInEveryUserFolder);
  ASSERT_TRUE(installation.Installed());
  std::vector<std::string> items = installation.LoggedItems();
  size_t next = 0;
  for (const std::string& folder : UserFolders()) {
    // Each in another spelling of its folder.
    items.push_back(kSpellings[next++ % kSpellings.size()].spell(folder) + "\\setuprt package file.txt");
  }
  ASSERT_TRUE(installation.RewriteLog(items, installation.App() + "\\"));
  const DWORD code = installation.RunUninstaller();
  const std::string log = test_support::ReadFileText(installation.RunLog()).value_or("");
  EXPECT_EQ(code, kRemoved) << log;
  for (const std::string& folder : UserFolders()) {
    EXPECT_TRUE(test_support::FolderExists(folder)) << folder << "\n" << log;
    DeleteFileA((folder + "\\setuprt package file.txt").c_str());
  }
  EXPECT_TRUE(test_support::FolderExists(ShellFolder(CSIDL_APPDATA) + "\\Microsoft\\Internet Explorer"))
      << "Quick Launch's parent";
}

TEST(UninstallReach, AnElevatedRemovalWithALogUsersCanChangeRemovesOnlyTheInstallationFolder) {
  // Under Wine every file belongs to the user who runs the tests, so each log is one that the
  // user could change without elevation, and this test's own process runs elevated.
  test_support::ScratchFolder outside("outside");
  const std::string victim = outside.Path() + "named by the log.txt";
  ASSERT_TRUE(test_support::WriteFileBytes(victim, {'v'}));
  Installation installation;
  ASSERT_TRUE(installation.Installed());
  std::vector<std::string> items = installation.LoggedItems();
  items.push_back(victim);
  ASSERT_TRUE(installation.RewriteLog(items, installation.App() + "\\"));

  const DWORD code = installation.RunUninstaller("/S", test_support::Elevation::Inherited);
  const std::string log = test_support::ReadFileText(installation.RunLog()).value_or("");
  // The items it leaves are items not done, each named with its reason.
  EXPECT_EQ(code, static_cast<DWORD>(setup::ExitCode::ItemsFailed)) << log;
  EXPECT_NE(log.find("elevated, and the uninstall log can be changed by users who are not administrators: only "
                     "what lies in " +
                     installation.App() + "\\ is removed"),
            std::string::npos)
      << log;
  EXPECT_TRUE(test_support::FileExists(victim));
  EXPECT_NE(log.find("failed: delete " + victim + " (refused, outside the installation folder)\r\n"), std::string::npos)
      << log;
  const std::string link = installation.GroupFolder() + "\\Test Product.lnk";
  EXPECT_TRUE(test_support::FileExists(link)) << "the program group lies outside the installation folder";
  EXPECT_FALSE(test_support::FolderExists(installation.App())) << "the installation folder itself goes";
  EXPECT_TRUE(test_support::FolderExists(installation.Product()));
}

}  // namespace
}  // namespace uninstall_e2e
