// Folders that killed runs left in the temporary folder go with the next run; a folder that a
// living run holds, a link under our naming and a name that only resembles ours stay. The
// links are Unix symbolic links, which Wine shows as plain folders and files.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/held_folder_win.h"
#include "base/path_parts.h"
#include "base/stale_work_folders_win.h"
#include "base/temp_work_folder_win.h"
#include "file_system.h"
#include "pages_wine.h"
#include "scratch_folder.h"

namespace {

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void Link(const std::string& target, const std::string& link) {
  ASSERT_EQ(test_support::RunUnixScript("ln -s " + test_support::ShellQuoted(test_support::UnixPath(target)) + " " +
                                            test_support::ShellQuoted(test_support::UnixPath(link)),
                                        setup::FolderPart(link)),
            0)
      << link;
}

void MakeFolderWithFile(const std::string& folder) {
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder;
  ASSERT_TRUE(test_support::WriteFileBytes(folder + "\\1.tmp", {1}));
}

TEST(StaleWorkFolders, OnlyOurExactNamingCounts) {
  for (const char* name : {"$inst-0123abcd", "setup-89abcdef", "$inst-00000000"})
    EXPECT_TRUE(setup::IsWorkFolderName(name)) << name;
  for (const char* name : {"$inst-0123abc", "$inst-0123abcd0", "setup-0123ABCD", "setup-0123abcg", "$inst-",
                           "Setup-01234567", "setup-0123abcd.tmp", "my setup-01234567"})
    EXPECT_FALSE(setup::IsWorkFolderName(name)) << name;
}

TEST(StaleWorkFolders, UnheldFoldersOfOurNamingGoAndNothingElseIsTouched) {
  test_support::ScratchFolder temp("stale folders");
  const std::string base = temp.Path();
  const std::string staleRun = base + "$inst-0123abcd", staleCopy = base + "setup-89abcdef";
  MakeFolderWithFile(staleRun);
  MakeFolderWithFile(staleCopy);
  const std::string outside = base + "outside";
  MakeFolderWithFile(outside);
  // A living run's folder, made as every run makes its own.
  setup::TempWorkFolder living = setup::CreateTempWorkFolder(base).value();
  ASSERT_TRUE(test_support::WriteFileBytes(living.Path + "3.tmp", {3}));
  // A link of our naming, to a folder that holds a file.
  const std::string planted = base + "$inst-deadbeef";
  Link(outside, planted);
  const std::string foreign = base + "setup-0123abcd0", aFile = base + "$inst-00000000";
  MakeFolderWithFile(foreign);
  ASSERT_TRUE(test_support::WriteFileBytes(aFile, {1}));
  // A stale folder holding a folder of its own is not ours as a whole.
  const std::string withSubfolder = base + "$inst-feedface";
  MakeFolderWithFile(withSubfolder);
  MakeFolderWithFile(withSubfolder + "\\inner");
  // Links in a stale folder, to a file and to a folder outside: never followed, and not ours
  // to delete, so they keep the folder.
  const std::string withLinks = base + "$inst-abcdef01";
  MakeFolderWithFile(withLinks);
  Link(outside + "\\1.tmp", withLinks + "\\2.tmp");
  Link(outside, withLinks + "\\linked");

  std::vector<std::string> removed = setup::RemoveStaleWorkFolders(base);
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<std::string>{staleRun, staleCopy}));
  EXPECT_FALSE(Exists(staleRun));
  EXPECT_FALSE(Exists(staleCopy));
  EXPECT_TRUE(Exists(outside + "\\1.tmp")) << "a link was followed";
  EXPECT_TRUE(Exists(living.Path + "3.tmp")) << "a living run's folder was emptied";
  EXPECT_TRUE(Exists(planted)) << "a link of our naming is not ours";
  EXPECT_TRUE(Exists(foreign + "\\1.tmp"));
  EXPECT_TRUE(Exists(aFile));
  EXPECT_TRUE(Exists(withSubfolder + "\\inner\\1.tmp"));
  EXPECT_TRUE(Exists(withLinks + "\\2.tmp"));

  // Once its run lets go (a kill ends the hold as well), the folder is stale.
  living.Hold.reset();
  EXPECT_EQ(setup::RemoveStaleWorkFolders(base),
            (std::vector<std::string>{setup::WithoutTrailingBackslash(living.Path)}));
  for (const std::string& link : {planted, withLinks + "\\linked", withLinks + "\\2.tmp"})
    test_support::RunUnixScript("rm " + test_support::ShellQuoted(test_support::UnixPath(link)), base);
}

TEST(StaleWorkFolders, AHeldFolderStaysUntilItsHoldEnds) {
  test_support::ScratchFolder temp("stale folders");
  const std::string folder = temp.Path() + "setup-01234567";
  MakeFolderWithFile(folder);
  setup::UniqueHandle hold = setup::HoldFolder(folder);
  ASSERT_TRUE(hold);
  EXPECT_FALSE(setup::RemoveUnheldFolder(folder));
  EXPECT_FALSE(RemoveDirectoryA(folder.c_str()));
  EXPECT_TRUE(Exists(folder + "\\1.tmp"));
  hold.Reset();
  EXPECT_TRUE(setup::RemoveUnheldFolder(folder));
  EXPECT_FALSE(Exists(folder));
}

}  // namespace
