// The exact bytes of Uninstall.ini.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "install/uninstall_log.h"

namespace setup {
namespace {

TEST(UninstallLogTest, ExactBytes) {
  struct Case {
    const char* what;
    std::vector<std::string> items;
    std::string folder;
    uint8_t language;
    std::string expected;
  };
  const Case cases[] = {
      {"nothing recorded: five lines",
       {},
       "C:\\Program Files\\App\\",
       0,
       "[f]\r\n[s]\r\n0=0\r\n1=C:\\Program Files\\App\\\r\n2=0\r\n"},
      {"keys from 1, in list order, a repeated path twice, language index as recorded",
       {"C:\\App\\b.exe", "C:\\App\\a.dll", "C:\\App\\b.exe"},
       "C:\\App\\",
       2,
       "[f]\r\n1=C:\\App\\b.exe\r\n2=C:\\App\\a.dll\r\n3=C:\\App\\b.exe\r\n[s]\r\n0=3\r\n1=C:\\App\\\r\n2=2\r\n"},
      {"bytes of the ANSI code page pass unchanged, language 255 without sign",
       {"C:\\Caf\xe9\\x=y.txt"},
       "C:\\Caf\xe9\\",
       255,
       "[f]\r\n1=C:\\Caf\xe9\\x=y.txt\r\n[s]\r\n0=1\r\n1=C:\\Caf\xe9\\\r\n2=255\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FormatUninstallLog(c.items, c.folder, c.language), c.expected);
  }
}

TEST(UninstallLogTest, TenOrMoreItemsCountWithoutLeadingZeros) {
  std::vector<std::string> items;
  for (int i = 0; i < 12; ++i) items.push_back("p" + std::to_string(i));
  const std::string text = FormatUninstallLog(items, "D:\\", 0);
  EXPECT_NE(text.find("\r\n10=p9\r\n11=p10\r\n12=p11\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n0=12\r\n"), std::string::npos);
}

}  // namespace
}  // namespace setup
