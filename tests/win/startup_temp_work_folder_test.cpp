// The run's own temporary folder: a fresh, uniquely named folder that nothing planted can
// stand in for, private to the user when elevated, and removed with everything in it.

#include <gtest/gtest.h>

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <set>
#include <string>

#include "base/file_system_win.h"
#include "base/temp_work_folder_win.h"
#include "base/win_handles.h"
#include "file_system.h"
#include "package/file_names.h"
#include "scratch_folder.h"

namespace {

using setup::NumberedTempFileName;
using setup::TempWorkFolder;

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void Touch(const std::string& path) { ASSERT_TRUE(test_support::WriteFileBytes(path, {1})) << path; }

TEST(TempWorkFolder, EachCreationIsANewFolderOfItsOwnInTheGivenFolder) {
  test_support::ScratchFolder base("temp folder test");
  std::set<std::string> paths;
  for (int i = 0; i < 20; ++i) {
    const std::optional<TempWorkFolder> folder = setup::CreateTempWorkFolder(base.Path());
    ASSERT_TRUE(folder.has_value()) << GetLastError();
    EXPECT_EQ(folder->Path.rfind(base.Path() + "$inst-", 0), 0u) << folder->Path;
    EXPECT_EQ(folder->Path.back(), '\\');
    EXPECT_EQ(folder->Path + NumberedTempFileName(3), folder->Path + "3.tmp");
    const DWORD attributes = GetFileAttributesA(folder->Path.c_str());
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    paths.insert(folder->Path);
  }
  EXPECT_EQ(paths.size(), 20u);
  std::optional<TempWorkFolder> user = setup::CreateTempWorkFolder();
  ASSERT_TRUE(user.has_value());
  EXPECT_EQ(user->Path.rfind(setup::UserTempFolder() + "$inst-", 0), 0u) << user->Path;
  setup::RemoveTempWorkFolder(*user);
}

// A temporary folder that TEMP names but that is missing is made with its missing parents;
// one below a file cannot be.
TEST(TempWorkFolder, MissingParentsAreMadeAndAFileIsNoFolder) {
  test_support::ScratchFolder base("temp folder test");
  auto made = setup::CreateTempWorkFolder(base.Path() + "missing\\deeper\\");
  ASSERT_TRUE(made.has_value());
  EXPECT_EQ(made->Path.rfind(base.Path() + "missing\\deeper\\$inst-", 0), 0u) << made->Path;
  setup::RemoveTempWorkFolder(*made);
  Touch(base.Path() + "a file");
  EXPECT_FALSE(setup::CreateTempWorkFolder(base.Path() + "a file\\").has_value());
  EXPECT_FALSE(setup::CreateTempWorkFolder(base.Path() + "a file\\below\\").has_value());
}

TEST(TempWorkFolder, RemovalTakesEveryFileAndTheFolderButFollowsNothing) {
  test_support::ScratchFolder base("temp folder test");
  TempWorkFolder folder = setup::CreateTempWorkFolder(base.Path()).value();
  for (int n : {0, 3, 12, 13, 15, 16, 17}) Touch(folder.Path + NumberedTempFileName(n));
  Touch(folder.Path + "compfile.tmp");
  // A link to a folder outside, planted inside: removed as a link, its target untouched.
  const std::string outside = base.Path() + "outside";
  ASSERT_TRUE(CreateDirectoryA(outside.c_str(), nullptr));
  Touch(outside + "\\canary.txt");
  EXPECT_TRUE(CreateSymbolicLinkA((folder.Path + "link").c_str(), outside.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY))
      << GetLastError();

  setup::RemoveTempWorkFolder(folder);
  EXPECT_TRUE(Exists(outside + "\\canary.txt"));
  EXPECT_FALSE(Exists(folder.Path));
  for (int n : {0, 3, 12, 13, 15, 16, 17}) EXPECT_FALSE(Exists(folder.Path + NumberedTempFileName(n))) << n;
  EXPECT_FALSE(Exists(folder.Path + "compfile.tmp"));
  TempWorkFolder never;  // a run that never made its folder
  setup::RemoveTempWorkFolder(never);
}

// Elevated, only the current user may open the folder.
TEST(TempWorkFolder, ElevatedTheFolderIsTheUsersAlone) {
  setup::UniqueHandle token;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Receive()));
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  if (!GetTokenInformation(token.Get(), TokenElevation, &elevation, sizeof elevation, &size) ||
      !elevation.TokenIsElevated)
    GTEST_SKIP() << "the test process is not elevated";

  test_support::ScratchFolder base("temp folder test");
  TempWorkFolder folder = setup::CreateTempWorkFolder(base.Path()).value();
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_EQ(GetNamedSecurityInfoA(folder.Path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                  &dacl, nullptr, &descriptor),
            static_cast<DWORD>(ERROR_SUCCESS));
  ASSERT_NE(dacl, nullptr);
  char* text = nullptr;
  ASSERT_TRUE(ConvertSecurityDescriptorToStringSecurityDescriptorA(descriptor, SDDL_REVISION_1,
                                                                   DACL_SECURITY_INFORMATION, &text, nullptr));
  const std::string sddl = text;
  LocalFree(text);
  LocalFree(descriptor);

  std::vector<uint8_t> user(256);
  ASSERT_TRUE(GetTokenInformation(token.Get(), TokenUser, user.data(), static_cast<DWORD>(user.size()), &size));
  char* sid = nullptr;
  ASSERT_TRUE(ConvertSidToStringSidA(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid));
  const std::string userSid = sid;
  LocalFree(sid);
  // Wine keeps an access list as Unix mode bits and reads it back with an entry for the
  // system account added, so that one is let through; Windows reads back the one entry.
  std::set<std::string> trustees;
  for (size_t at = sddl.find(";;;"); at != std::string::npos; at = sddl.find(";;;", at + 3))
    trustees.insert(sddl.substr(at + 3, sddl.find(')', at) - at - 3));
  trustees.erase("SY");
  EXPECT_EQ(trustees, std::set<std::string>{userSid}) << sddl;
  setup::RemoveTempWorkFolder(folder);
}

}  // namespace
