// What the extraction learns from one listing per destination folder: which names cannot exist
// yet, and which spellings it must not answer for, on the real file system.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "file_system.h"
#include "install/destination_folders_win.h"
#include "scratch_folder.h"

namespace setup::test {
namespace {

using test_support::WriteFileBytes;

TEST(DestinationFoldersTest, AnswersOnlyForNamesAListingCanRuleOut) {
  test_support::ScratchFolder scratch("destination folders");
  const std::string root = ResolvedSpelling(scratch.Path());
  ASSERT_TRUE(CreateDirectoryA((root + "sub").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryA((root + "odd").c_str(), nullptr));
  ASSERT_TRUE(WriteFileBytes(root + "Existing.TXT", {'x'}));
  ASSERT_TRUE(WriteFileBytes(root + "sub\\inner.txt", {'x'}));
  ASSERT_TRUE(WriteFileBytes(root + "odd\\caf\xE9.txt", {'x'}));
  // A file and a folder that appear after their folder was met: the listing does not know them.
  const struct {
    const char* path;  // below the scratch folder
    bool knownAbsent;
  } cases[] = {
      {"new.txt", true},
      {"existing.txt", false},                  // the same file up to ASCII case
      {"sub", false},                           // a folder of that name
      {"sub\\inner.txt", false},                //
      {"sub\\other.txt", true},                 //
      {"missing\\deeper\\still\\a.txt", true},  // below a folder its parent does not hold
      {"EXISTI~1.TXT", false},                  // a short name may be the existing file's
      {"existing.txt.", false},                 // Windows drops the trailing dot
      {"caf\xC9.txt", false},                   // matched beyond ASCII case
      {"odd\\plain.txt", false},                // its folder holds a name the code page may not spell
  };
  DestinationFolders folders;
  for (const auto& c : cases) EXPECT_EQ(folders.KnownAbsent(root + c.path), c.knownAbsent) << c.path;
  ASSERT_TRUE(WriteFileBytes(root + "sub\\later.txt", {'x'}));
  EXPECT_TRUE(folders.KnownAbsent(root + "sub\\later.txt")) << "the caller tracks what appears later";
}

// The sweep for staged files that a killed run left is needed only where a listing saw one's name.
TEST(DestinationFoldersTest, OnlyAFolderListedWithAStagedNameOrNotListedNeedsASweep) {
  test_support::ScratchFolder scratch("staged names");
  const std::string root = ResolvedSpelling(scratch.Path());
  for (const char* folder : {"left", "clean"})
    ASSERT_TRUE(CreateDirectoryA((root + folder).c_str(), nullptr)) << folder;
  ASSERT_TRUE(WriteFileBytes(root + "left\\~inst-0123abcd.tmp", {'s'}));
  ASSERT_TRUE(WriteFileBytes(root + "clean\\~inst-0123ABCD.tmp", {'s'}));  // resembles the name only
  ASSERT_TRUE(WriteFileBytes(root + "clean\\a.txt", {'a'}));
  const struct {
    const char* folder;  // below the scratch folder, as a destination's folder is spelt
    bool sweep;
  } cases[] = {
      {"left\\", true},
      {"clean\\", false},
      {"clean", false},              // without the trailing backslash
      {"missing\\", false},          // the run makes it
      {"missing\\deeper\\", false},  //
      {"LONGFO~1\\", true},          // a spelling the listings cannot answer for
  };
  DestinationFolders folders;
  for (const auto& c : cases) EXPECT_EQ(folders.MayHoldStagedFiles(root + c.folder), c.sweep) << c.folder;
}

TEST(DestinationFoldersTest, ResolvedSpellingsOfOneFileAreEqualAndPlain) {
  const std::string spellings[] = {"C:\\a\\b\\file.txt", "C:\\a\\x\\..\\b\\.\\file.txt", "C:/a/b/file.txt"};
  for (const std::string& spelling : spellings) {
    EXPECT_EQ(ResolvedSpelling(spelling), "C:\\a\\b\\file.txt") << spelling;
    EXPECT_TRUE(IsPlainPath(ResolvedSpelling(spelling))) << spelling;
  }
  for (const char* unplain : {"C:\\a\\PROGRA~1\\file.txt", "\\\\server\\share\\file.txt", "C:\\a\\caf\xE9.txt"})
    EXPECT_FALSE(IsPlainPath(ResolvedSpelling(unplain))) << unplain;
}

}  // namespace
}  // namespace setup::test
