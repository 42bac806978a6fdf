// What the removal reads from its log and which registry keys its pruning keeps.

#include <gtest/gtest.h>

#include "uninstall/logged_paths.h"
#include "uninstall/system_registry_keys.h"

namespace setup {
namespace {

TEST(LoggedPathsTest, TheKeysTheSectionHoldsInNumberOrder) {
  // Out of order, with a gap, a repeated number (the first value wins, as a read by key
  // gives it), keys that are no line numbers, blanks and quotes as the profile functions
  // leave them.
  const std::vector<std::string> lines = {"3=C:\\App\\c.txt",
                                          "1=C:\\App\\a.txt",
                                          "10=C:\\App\\j.txt",
                                          "3=C:\\App\\again.txt",
                                          "0=C:\\App\\zero.txt",
                                          "-1=C:\\App\\minus.txt",
                                          "01=C:\\App\\lead.txt",
                                          "x=C:\\App\\x.txt",
                                          "no equals sign",
                                          " 7 = C:\\App\\g.txt ",
                                          "8=\"C:\\App\\h.txt\"",
                                          "9=",
                                          "99999999999999999999=C:\\App\\huge.txt"};
  EXPECT_EQ(LoggedPathsInOrder(lines), (std::vector<std::string>{"C:\\App\\a.txt", "C:\\App\\c.txt", "C:\\App\\g.txt",
                                                                 "C:\\App\\h.txt", "", "C:\\App\\j.txt"}));
  EXPECT_TRUE(LoggedPathsInOrder({}).empty());
}

TEST(SystemRegistryKeysTest, RootsAndTheSystemsKeysAreKeptWhateverTheSpelling) {
  struct Case {
    int32_t root;
    const char* key;
    bool system;
  };
  const Case cases[] = {
      {1, "", true},
      {1, "Software", true},
      {2, "SOFTWARE\\Microsoft", true},
      {1, "software\\microsoft\\windows\\currentversion", true},
      {2, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", true},
      {2, "\\Software\\\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\", true},
      {1, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", true},
      {1, "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce", true},
      {2, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", true},
      {1, "Software\\Classes", true},
      {1, "Environment", true},
      {2, "Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall", true},
      {2, "Software\\Classes\\CLSID", true},
      {0, "CLSID", true},
      {0, "", true},
      {2, "SYSTEM", true},
      {3, "S-1-5-21-1-2-3-1000", true},
      {3, "S-1-5-21-1-2-3-1000\\Software\\Microsoft", true},
      {4, "Anything", true},
      {7, "Software\\Vendor", true},
      // what packages make
      {1, "Software\\Vendor", false},
      {1, "Software\\Vendor\\Product", false},
      {2, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Product", false},
      {1, "Software\\Microsoft\\Windows\\CurrentVersion\\Runner", false},
      {1, "Software\\Classes\\.myext", false},
      {0, "CLSID\\{12345678-1234-1234-1234-123456789012}", false},
      {2, "Software\\Wow6432Node\\Vendor", false},
      {3, "S-1-5-21-1-2-3-1000\\Software\\Vendor", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSystemRegistryKey(c.root, c.key), c.system) << c.root << " " << c.key;

  const std::pair<const char*, bool> names[] = {
      {"\\REGISTRY\\MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", true},
      {"\\REGISTRY\\USER\\S-1-5-21-1-2-3-1000\\Software\\Microsoft\\Windows\\CurrentVersion\\Run", true},
      {"\\REGISTRY\\USER\\S-1-5-21-1-2-3-1000", true},
      {"\\REGISTRY\\USER\\S-1-5-21-1-2-3-1000_Classes\\CLSID", true},
      {"\\REGISTRY\\MACHINE\\Software\\Classes\\Interface", true},
      {"\\REGISTRY\\MACHINE", true},
      {"\\Other\\Software", true},
      {"\\REGISTRY\\USER\\S-1-5-21-1-2-3-1000\\Software\\Vendor", false},
      {"\\REGISTRY\\USER\\S-1-5-21-1-2-3-1000_Classes\\.myext", false},
      {"\\REGISTRY\\MACHINE\\Software\\Classes\\.myext", false},
  };
  for (const auto& [name, system] : names) EXPECT_EQ(IsSystemRegistryKeyName(name), system) << name;
}

}  // namespace
}  // namespace setup
