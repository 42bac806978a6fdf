// Registry value references are resolved on the real registry: plain strings only, and a
// lookup never creates the key it looks in.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "base/registry_lookup_win.h"
#include "base/win_handles.h"

namespace {

constexpr char kTestKey[] = "Software\\SetupRuntimeTests\\RegistryLookup";
// Root code under which the lookup finds values stored below HKEY_CURRENT_USER, where the fixture
// creates its key.
constexpr int32_t kCurrentUser = 1;

// Gives each test an empty key of its own under the current user, held open in key_ for the Store
// helpers.
class RegistryLookupTest : public testing::Test {
 protected:
  void SetUp() override {
    // Clears what an interrupted run may have left. RegCreateKeyExA opens an existing key with its
    // old values, which could upset tests that expect a value to be absent. The result is ignored
    // because the key is normally not there.
    RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey);
    ASSERT_EQ(
        RegCreateKeyExA(HKEY_CURRENT_USER, kTestKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key_.Receive(), nullptr),
        ERROR_SUCCESS);
  }
  void TearDown() override {
    // The handle is closed first, since a deleted registry key does not fully go away until its
    // last open handle is closed.
    key_.Reset();
    RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey);
  }
  void Store(const char* name, DWORD type, const void* data, DWORD size) {
    ASSERT_EQ(RegSetValueExA(key_.Get(), name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
  }
  // The size includes the terminating zero, as is usual for string values, so "" is stored as one
  // byte. Call Store directly to leave the zero out.
  void StoreText(const char* name, DWORD type, const char* text) {
    Store(name, type, text, static_cast<DWORD>(std::strlen(text) + 1));
  }
  setup::UniqueRegKey key_;
};

// Wrong type, empty value and missing value all come back as "", so a caller cannot tell them
// apart. The expandable string is neither expanded nor returned raw.
TEST_F(RegistryLookupTest, ReadsPlainStringsOnly) {
  StoreText("Plain", REG_SZ, "C:\\Program Files\\Product");
  StoreText("Expandable", REG_EXPAND_SZ, "%SystemRoot%");
  const DWORD number = 7;
  Store("Number", REG_DWORD, &number, sizeof(number));
  StoreText("Empty", REG_SZ, "");

  EXPECT_EQ(setup::LookUpRegistryString(kCurrentUser, kTestKey, "Plain"), "C:\\Program Files\\Product");
  EXPECT_EQ(setup::LookUpRegistryString(kCurrentUser, kTestKey, "Expandable"), "");
  EXPECT_EQ(setup::LookUpRegistryString(kCurrentUser, kTestKey, "Number"), "");
  EXPECT_EQ(setup::LookUpRegistryString(kCurrentUser, kTestKey, "Empty"), "");
  EXPECT_EQ(setup::LookUpRegistryString(kCurrentUser, kTestKey, "Absent"), "");
}

TEST_F(RegistryLookupTest, TakesStoredBytesWithoutATerminatingZeroAsTheyAre) {
  // Exactly three bytes are stored, without a zero. The registry does not add one, so the lookup
  // has to take the end of the text from the stored size.
  Store("Unterminated", REG_SZ, "abc", 3);
  StoreText("Long", REG_SZ, std::string(5000, 'x').c_str());
  EXPECT_EQ(setup::LookUpRegistryString(kCurrentUser, kTestKey, "Unterminated"), "abc");
  EXPECT_EQ(setup::LookUpRegistryString(kCurrentUser, kTestKey, "Long"), std::string(5000, 'x'));
}

TEST_F(RegistryLookupTest, RootCodeSelectsThePredefinedRoot) {
  StoreText("Plain", REG_SZ, "here");
  // The same path under the local machine root names another key.
  EXPECT_EQ(setup::LookUpRegistryString(2, kTestKey, "Plain"), "");
  // "Plain" does exist under the current user, so a lookup that fell back to that root for an
  // unknown code would return "here" and fail.
  for (int32_t code : {-1, 7, 100}) EXPECT_EQ(setup::LookUpRegistryString(code, kTestKey, "Plain"), "") << code;
}

TEST_F(RegistryLookupTest, AMissingKeyStaysMissing) {
  const std::string missing = std::string(kTestKey) + "\\Not\\There";
  EXPECT_EQ(setup::LookUpRegistryString(kCurrentUser, missing, "Plain"), "");
  setup::UniqueRegKey probe;
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, missing.c_str(), 0, KEY_READ, probe.Receive()), ERROR_FILE_NOT_FOUND);
  // The parent is probed as well, because creating a nested key also creates the levels above it.
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(kTestKey) + "\\Not").c_str(), 0, KEY_READ, probe.Receive()),
            ERROR_FILE_NOT_FOUND);
}

}  // namespace
