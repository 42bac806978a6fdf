// Whether a log could have been changed by a user without administrator rights: each access
// list is judged by the system's own AccessCheck, against this process's token with the
// Administrators group for deny only.

#include <gtest/gtest.h>

#include <windows.h>
#include <sddl.h>

#include <string>

#include "uninstall/log_trust_win.h"

namespace setup::test {
namespace {

std::string OwnUserSid() {
  UniqueHandle token;
  EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Receive()));
  unsigned char buffer[256];
  DWORD size = 0;
  EXPECT_TRUE(GetTokenInformation(token.Get(), TokenUser, buffer, sizeof buffer, &size));
  char* text = nullptr;
  ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &text);
  const std::string sid = text ? text : "";
  LocalFree(text);
  return sid;
}

TEST(UninstallLogTrustTest, OnlyAnAccessListThatKeepsNonAdministratorsOutIsTrusted) {
  const UniqueHandle token = NonAdministratorToken();
  ASSERT_TRUE(token);
  const std::string user = OwnUserSid();
  struct Case {
    std::string descriptor;
    bool folder;
    bool open;
  };
  const Case cases[] = {
      // as under Program Files: the system and administrators change it, users read it
      {"O:BAG:BAD:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;0x1200a9;;;WD)", false, false},
      {"O:BAG:BAD:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;0x1200a9;;;WD)", true, false},
      // everyone may write, append, delete it, or change its access list
      {"O:BAG:BAD:P(A;;FA;;;BA)(A;;FW;;;WD)", false, true},
      {"O:BAG:BAD:P(A;;FA;;;BA)(A;;0x4;;;WD)", false, true},
      {"O:BAG:BAD:P(A;;FA;;;BA)(A;;0x10000;;;WD)", false, true},
      {"O:BAG:BAD:P(A;;FA;;;BA)(A;;0x40000;;;WD)", false, true},
      // a folder that lets everyone add a file, or delete one of its entries
      {"O:BAG:BAD:P(A;;FA;;;BA)(A;;0x2;;;WD)", true, true},
      {"O:BAG:BAD:P(A;;FA;;;BA)(A;;0x40;;;WD)", true, true},
      // the user's own folder, as a per-user installation has it
      {"O:" + user + "G:" + user + "D:P(A;;FA;;;SY)(A;;FA;;;" + user + ")", true, true},
      // owned by the user, who may always change its access list
      {"O:" + user + "G:" + user + "D:P(A;;FA;;;SY)(A;;FA;;;BA)", false, true},
  };
  for (const Case& c : cases) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(c.descriptor.c_str(), SDDL_REVISION_1, &descriptor,
                                                                     nullptr))
        << c.descriptor;
    EXPECT_EQ(OpenToToken(descriptor, token.Get(), c.folder), c.open) << c.descriptor << (c.folder ? " (folder)" : "");
    LocalFree(descriptor);
  }
}

}  // namespace
}  // namespace setup::test
