// Macro expansion with this machine's answers: the kernel's folders, short path names, the
// registry values read at start-up, and the Quick Launch folder looked up without writing.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "base/registry_lookup_win.h"
#include "base/win_handles.h"
#include "install/install_context.h"
#include "install/machine_folders_win.h"
#include "install_fixture.h"
#include "scratch_folder.h"

namespace setup::test {
namespace {

// Expands macros through a context made of real machine lookups and compares the results with what
// Windows itself answers, so no path of a particular machine is written into the expectations. The
// fixture stores a few registry values under a key of its own and reads them back into the package
// tables, where the expansion finds them. The Quick Launch test works on the real group mapping
// key of the current user instead; it therefore steps aside when that key exists and deletes it at
// the end.
constexpr char kValuesKey[] = "Software\\SetupRuntimeTests\\PathMacros";
constexpr char kMapGroupsKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\GrpConv\\MapGroups";
constexpr char kGrpConvKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\GrpConv";

// Both kernel calls used here return the length without the terminating null, so the string holds
// the path alone.
std::string KernelFolder(UINT(WINAPI* call)(LPSTR, UINT)) {
  char buffer[MAX_PATH];
  const UINT length = call(buffer, MAX_PATH);
  return std::string(buffer, length);
}

// Opens the key and never creates it, so the probe cannot cause what it is meant to detect.
bool KeyExists(const char* path) {
  UniqueRegKey key;
  return RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, key.Receive()) == ERROR_SUCCESS;
}

// Creates the key with any missing parents, or opens it if it is there. A failed ASSERT leaves
// only this function, and the calling test runs on. The size passed counts the terminating null,
// as REG_SZ data should.
void StoreString(const char* key, const char* name, const std::string& value) {
  UniqueRegKey handle;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, handle.Receive(), nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(handle.Get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>(value.size() + 1)),
            ERROR_SUCCESS);
}

class PathMacrosTest : public testing::Test {
 protected:
  void SetUp() override {
    // Clears what an interrupted earlier run may have left behind.
    RegDeleteTreeA(HKEY_CURRENT_USER, kValuesKey);
    // The order matters: the values are pushed in this sequence, and the cases below reach them by
    // position as %81, %82 and %83.
    StoreString(kValuesKey, "EndsInBackslash", "C:\\Data\\");
    StoreString(kValuesKey, "HoldsAMacro", "@$&%01\\Shared");
    StoreString(kValuesKey, "HoldsItself", "@$&%83");
    // The values as the start-up resolves them, read back from the registry.
    for (const char* name : {"EndsInBackslash", "HoldsAMacro", "HoldsItself"})
      package_.Tables.RegistryValues.push_back(LookUpRegistryString(1, kValuesKey, name));
    run_.SelectedLanguageName = "English";
  }
  void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, kValuesKey); }

  InstallContext Context(const std::string& installDir) {
    return InstallContext{run_, package_, machine_, temp_, installDir};
  }

  test_support::ScratchFolder scratch_{"macros"};
  RunState run_;
  SetupPackage package_;
  WindowsMachineFolders machine_;
  TempWorkFolder temp_;
};

TEST_F(PathMacrosTest, ExpansionCases) {
  const std::string windows = KernelFolder(GetWindowsDirectoryA);
  const std::string system = KernelFolder(GetSystemDirectoryA);
  const std::string existing = scratch_.Path() + "A Long Folder Name\\";
  ASSERT_TRUE(CreateDirectoryA(existing.c_str(), nullptr));
  char shortForm[MAX_PATH];
  // GetShortPathNameA returns 0 for a path that does not exist, so the folder has to be created
  // first.
  ASSERT_GT(GetShortPathNameA(existing.c_str(), shortForm, MAX_PATH), 0u);
  std::string shortExisting = shortForm;
  shortExisting.pop_back();  // the trailing backslash
  ASSERT_EQ(shortExisting.find(' '), std::string::npos) << "no short form on this file system";
  const std::string programFiles = FolderValue(Context(""), 1);
  ASSERT_FALSE(programFiles.empty());

  struct Case {
    std::string installDir, text, expanded;
  };
  const Case cases[] = {
      {"", "@$&%02\\notepad.exe", windows + "\\notepad.exe"},
      {"C:\\Apps\\Demo\\", "@$&%04", "C:\\Apps\\Demo"},
      {"C:\\Apps\\Demo\\", "@$&%04\\bin", "C:\\Apps\\Demo\\bin"},
      {"C:\\Apps\\Demo", "@$&%04\\bin", "C:\\Apps\\Demo\\bin"},
      {"", "@$&%17", windows.substr(0, 2)},
      {existing, "@$&%44", shortExisting},
      {existing + "missing\\", "@$&%44", ""},
      {"", "[@$&%19][@$&%ab]", "[][]"},
      {"", "x@$&%0", "x"},
      {"", "x@$&%2", "x" + windows},
      {"", "@$&%02;@$&%03", windows + ";" + system},
      {"", "@$&%21/@$&%21", "English/English"},
      {"", "@$&%81\\file", "C:\\Data\\file"},
      {"", "@$&%82", programFiles + "\\Shared"},
      {"", "<@$&%83>", "<@$&%83>"},  // ends, the bound reached
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandPath(Context(c.installDir), c.text), c.expanded) << c.text;
}

TEST_F(PathMacrosTest, QuickLaunchIsLookedUpWithoutCreatingTheKey) {
  // The checks below need the key to be absent, and the end of the test deletes it whole; a
  // mapping that was there before would be lost.
  if (KeyExists(kGrpConvKey)) GTEST_SKIP() << "this prefix has its own group mapping";
  const std::string byDefault = FolderValue(Context(""), 26) + "\\Microsoft\\Internet Explorer\\Quick Launch";
  const DWORD attributes = GetFileAttributesA(byDefault.c_str());
  // INVALID_FILE_ATTRIBUTES has every bit set, so the directory bit alone would also be found for
  // a missing path.
  const bool defaultExists = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(FolderValue(Context(""), 7), defaultExists ? byDefault : "");
  EXPECT_FALSE(KeyExists(kMapGroupsKey)) << "the lookup created its key";
  EXPECT_FALSE(KeyExists(kGrpConvKey));

  // The mapping is stored with a trailing backslash and expected back without one. Until the
  // folder exists the lookup gives an empty text and does not fall back to the default folder.
  StoreString(kMapGroupsKey, "Quick Launch", scratch_.Path() + "mapped\\");
  EXPECT_EQ(FolderValue(Context(""), 7), "") << "the mapped folder does not exist";
  ASSERT_TRUE(CreateDirectoryA((scratch_.Path() + "mapped").c_str(), nullptr));
  EXPECT_EQ(FolderValue(Context(""), 7), scratch_.Path() + "mapped");
  // Deletes the parent, which StoreString created along with the MapGroups key.
  RegDeleteTreeA(HKEY_CURRENT_USER, kGrpConvKey);
}

}  // namespace
}  // namespace setup::test
