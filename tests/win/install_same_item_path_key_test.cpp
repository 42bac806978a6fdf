// Telling one installed item from another when an installation's log is joined with an earlier
// one's: every spelling of one file gives one key, on the real file system.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "base/ascii_case.h"
#include "file_system.h"
#include "install/uninstall_log_win.h"
#include "scratch_folder.h"

namespace setup::test {
namespace {

TEST(SameItemPathKeyTest, EverySpellingOfOneFileGivesOneKey) {
  test_support::ScratchFolder scratch("same item key");
  char full[MAX_PATH];
  ASSERT_GT(GetFullPathNameA(scratch.Path().c_str(), MAX_PATH, full, nullptr), 0u);
  const std::string root = full;
  ASSERT_TRUE(CreateDirectoryA((root + "Long Folder Name").c_str(), nullptr));
  const std::string file = root + "Long Folder Name\\Some Long File Name.txt";
  ASSERT_TRUE(test_support::WriteFileBytes(file, {'x'}));
  char shortForm[MAX_PATH];
  const DWORD shortLength = GetShortPathNameA(file.c_str(), shortForm, MAX_PATH);
  ASSERT_GT(shortLength, 0u);
  ASSERT_NE(std::string(shortForm, shortLength).find('~'), std::string::npos) << "no short name to test with";

  const std::string key = SameItemPathKey(file);
  EXPECT_EQ(key, AsciiUpperCase(file));
  for (const std::string& spelling :
       {std::string(shortForm, shortLength), root + "long folder name\\.\\SOME LONG FILE NAME.TXT",
        root + "Long Folder Name\\x\\..\\Some Long File Name.txt"})
    EXPECT_EQ(SameItemPathKey(spelling), key) << spelling;
  EXPECT_NE(SameItemPathKey(root + "Long Folder Name\\Other.txt"), key);
  // A file that is gone has no long form to find: its full path stands for it.
  EXPECT_EQ(SameItemPathKey(root + "GONE~1.TXT"), AsciiUpperCase(root + "GONE~1.TXT"));
}

}  // namespace
}  // namespace setup::test
