// The form of a real absolute folder: what the installation folder and every destination must
// have before anything is written.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "install/install_folder.h"

namespace {

TEST(InstallFolderForm, OnlyDriveLetterAndUncPathsWithoutForbiddenCharactersPass) {
  struct Case {
    std::string path;
    bool absolute;
    bool usable;
  };
  const Case cases[] = {
      {"C:\\Program Files\\App\\", true, true},
      {"c:\\", true, true},
      {"D:/games/app", true, true},
      {"\\\\server\\share\\app\\", true, true},
      {"\\\\server\\share", true, true},
      {"", false, false},
      {"\\", false, false},       // "/P=" empty: the installation folder becomes "\"
      {"\\app\\", false, false},  // rooted on whatever drive is current
      {"relative\\dir\\", false, false},
      {"C:", false, false},
      {"C:app", false, false},  // relative to the drive's current folder
      {"1:\\app", false, false},
      {"\\\\server\\", false, false},
      {"\\\\server", false, false},
      {"\\\\.\\C:\\app", false, false},  // device namespace
      {"\\\\?\\C:\\app", false, false},
      {"C:\\bad<>|name\\", true, false},
      {"C:\\a:b", true, false},
      {"C:\\what?\\", true, false},
      {"C:\\star*", true, false},
      {"C:\\quote\"d", true, false},
      {std::string("C:\\tab\there"), true, false},
      {"\\\\server\\sh|are\\x", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(setup::IsAbsoluteWindowsPath(c.path), c.absolute);
    EXPECT_EQ(!setup::InstallFolderFormProblem(c.path).has_value(), c.usable);
  }
}

// The free-space query takes a volume's root; a share's root is its server and share name.
TEST(InstallFolderForm, VolumeRootIsTheDriveOrTheShare) {
  const std::pair<std::string, std::string> cases[] = {
      {"c:\\Program Files\\App", "c:\\"},
      {"D:/games/app", "D:\\"},
      {"\\\\server\\share\\App", "\\\\server\\share\\"},
      {"\\\\server\\share", "\\\\server\\share\\"},
      {"//server/share/app", "\\\\server\\share\\"},
      {"\\\\server\\", ""},
      {"relative\\dir", ""},
      {"C:", ""},
  };
  for (const auto& [path, root] : cases) EXPECT_EQ(setup::VolumeRoot(path), root) << path;
}

}  // namespace
