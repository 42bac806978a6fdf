// The path rules of the removal: the parent walk, what counts as a plain absolute path, and
// the folders no removal deletes.

#include <gtest/gtest.h>

#include "uninstall/removal_paths.h"
#include "uninstall/uninstall_state.h"

namespace setup {
namespace {

TEST(RemovalPathsTest, ParentPath) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\App\\bin\\x.dll", "C:\\App\\bin"},
      {"C:\\App\\bin\\", "C:\\App\\bin"},
      {"C:\\App", "C:"},
      {"C:", "C:"},
      {"a/b", "a/"},
      {"name", ""},
      {"Software\\Vendor", "Software"},
      {"\\\\server\\share\\x", "\\\\server\\share"},
  };
  for (const auto& [path, parent] : cases) EXPECT_EQ(ParentPath(path), parent) << path;
}

// A normalized path has a drive or share root, backslashes only and no empty, "." or ".." parts;
// letter case is kept. An empty result means refused: a relative path, one without a drive, or one
// whose ".." would climb above the drive or the share.
TEST(RemovalPathsTest, Normalization) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\App\\", "C:\\App"},
      {"c:/App//bin/./x", "c:\\App\\bin\\x"},
      {"C:\\App\\..\\Windows", "C:\\Windows"},
      {"C:\\..\\x", ""},
      {"\\\\srv\\share\\..\\x", ""},
      {"\\\\srv\\share\\a\\..\\b", "\\\\srv\\share\\b"},
      {"App\\x", ""},
      {"\\App\\x", ""},
      {"C:App", ""},
      {"", ""},
  };
  for (const auto& [path, normalized] : cases) EXPECT_EQ(NormalizedPath(path), normalized) << path;
}

TEST(RemovalPathsTest, RefusedPaths) {
  // One entry ends in a backslash and the paths below differ in case, so both sides must be
  // brought to one form before they are compared.
  const ProtectedFolders protectedFolders({"C:\\Windows", "C:\\Windows\\system32", "C:\\Program Files\\",
                                           "C:\\Users\\me\\Desktop", "C:\\Users\\me", "D:\\Temp"});
  // Protection covers a listed folder itself and the folders above it, as "C:\Users" is for
  // "C:\Users\me", but not what lies inside it. Whole path parts are compared, so "C:\Program
  // Files Old" stays removable. Drive and share roots are refused too.
  const std::pair<const char*, PathRefusal> cases[] = {
      {"C:\\Program Files\\App\\x.exe", PathRefusal::None},
      {"C:\\Users\\me\\Desktop\\App.lnk", PathRefusal::None},
      {"C:\\Windows\\system32\\app.dll", PathRefusal::None},
      {"C:\\Program Files", PathRefusal::Protected},
      {"c:\\program files\\", PathRefusal::Protected},
      {"C:\\Users\\me\\Desktop", PathRefusal::Protected},
      {"C:\\Users", PathRefusal::Protected},
      {"C:\\", PathRefusal::Protected},
      {"D:\\", PathRefusal::Protected},
      {"C:\\App\\..\\Windows", PathRefusal::Protected},
      {"\\\\server\\share", PathRefusal::Protected},
      {"\\\\server\\share\\App", PathRefusal::None},
      {"C:\\Program Files Old", PathRefusal::None},
      {"App\\x.exe", PathRefusal::NotAbsolute},
      {"C:x.exe", PathRefusal::NotAbsolute},
      {"C:\\..\\..", PathRefusal::NotAbsolute},
      {"C:\\App\\*.dll", PathRefusal::Wildcard},
      {"C:\\App\\?", PathRefusal::Wildcard},
  };
  for (const auto& [path, refusal] : cases) EXPECT_EQ(CheckRemovalPath(path, protectedFolders), refusal) << path;
}

TEST(RemovalPathsTest, UsableInstallDir) {
  const ProtectedFolders protectedFolders({"C:\\Windows", "C:\\Program Files"});
  // A usable folder comes back with exactly one closing backslash, whether or not it was given
  // one. A refused folder gives an empty string.
  EXPECT_EQ(UsableInstallDir("C:\\Program Files\\App\\", protectedFolders), "C:\\Program Files\\App\\");
  EXPECT_EQ(UsableInstallDir("C:\\Program Files\\App", protectedFolders), "C:\\Program Files\\App\\");
  for (const char* refused : {"", "C:\\", "C:", "\\", "App\\", "C:\\Program Files\\", "C:\\windows", "C:\\*\\"})
    EXPECT_EQ(UsableInstallDir(refused, protectedFolders), "") << refused;
}

TEST(UninstallStateTest, LanguageIndexOutsideTheListIsLanguageZero) {
  const std::pair<const char*, uint8_t> cases[] = {
      {"1", 1}, {"2", 0},  {"256", 0},        {"-1", 0},
      {"", 0},  {"1x", 1}, {"4294967297", 1},  // read by the package's one number rule, which wraps in 32 bits
  };
  for (const auto& [recorded, index] : cases) EXPECT_EQ(UninstallLanguageIndex(recorded, 2), index) << recorded;
}

TEST(UninstallStateTest, ProgressTotalSumsTheCountsAndTheLoggedPaths) {
  // Seven different counts make a left-out setting show in the sum: 1 + 2 + 3 + 4 + 5 + 6 + 7 =
  // 28, and the 8 logged paths passed as the second argument give 36.
  SetupSettings settings;
  settings.Set(20, "1");
  settings.Set(50, "2");
  settings.Set(45, "3");
  settings.Set(25, "4");
  settings.Set(93, "5");
  settings.Set(96, "6");
  settings.Set(24, "7");
  settings.Set(31, "100");  // fonts are not counted
  EXPECT_EQ(RemovalProgressTotal(settings, 8), 36);
}

}  // namespace
}  // namespace setup
