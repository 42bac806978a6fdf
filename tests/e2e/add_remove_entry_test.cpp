// The demo product's Add/Remove Programs entry, read back from the registry after a silent
// installation of its setup.exe, and gone again after the silent removal that its
// QuietUninstallString names.

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>

#include "base/exit_code.h"
#include "file_system.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "product_block.h"
#include "project_file.h"
#include "scratch_folder.h"
#include "setup_front.h"

namespace {

// Cuts the file name, then e2e, then tests from the path, which leaves the root of the source
// tree. The compiler must therefore be given a path that holds these folders.
std::string DemoProjectPath() {
  std::string source = __FILE__;  // tests/e2e/ of the source tree
  for (int level = 0; level < 3; ++level) source = source.substr(0, source.find_last_of("/\\"));
  return test_support::DosPath(source + "/samples/demo/project.json");
}

struct Value {
  DWORD type = REG_NONE;
  std::string text;  // REG_SZ without its terminator
  DWORD number = 0;  // REG_DWORD
};

// Every value of the key, or nothing when the key does not exist.
std::map<std::string, Value> ValuesOf(const std::string& key) {
  std::map<std::string, Value> values;
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return values;
  for (DWORD i = 0;; ++i) {
    char name[256];
    BYTE data[2048];
    // The sizes go in as capacities and come back as lengths, so they are set afresh for each
    // value.
    DWORD nameSize = sizeof name, dataSize = sizeof data, type = 0;
    if (RegEnumValueA(opened, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
    Value value{type, {}, 0};
    // The stored size counts the terminator: "1.0" takes 4 bytes and gives 3 characters. The test
    // for zero keeps the subtraction from wrapping on a value without data.
    if (type == REG_SZ && dataSize > 0) value.text.assign(reinterpret_cast<char*>(data), dataSize - 1);
    if (type == REG_DWORD && dataSize == 4) std::memcpy(&value.number, data, 4);
    values[name] = value;
  }
  RegCloseKey(opened);
  return values;
}

TEST(AddRemoveEntry, TheDemoSetupWritesItsEntryAndItsUninstallerRemovesIt) {
  test_support::ScratchFolder scratch;
  setup::builder::PackageProject project = setup::builder::ReadProjectFile(DemoProjectPath());
  project.front = test_support::SetupFront();
  const std::string setupFile = scratch.Path() + "setup.exe";
  setup::builder::BuildPackageFile(project, setupFile);
  const std::string key = std::string(setup::builder::kUninstallEntriesKey) + "Demo Product";
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, key.c_str());

  const std::string app = scratch.Path() + "Demo Product";
  test_support::ChildProcess setup = test_support::ChildProcess::Start(setupFile, "/S \"/P=" + app + "\"");
  ASSERT_TRUE(setup.Started());
  ASSERT_EQ(setup.WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::Finished));

  auto values = ValuesOf(key);
  const std::string uninstaller = "\"" + app + "\\Uninstall.exe\"";
  const std::map<std::string, std::string> texts = {
      {"DisplayName", "Demo Product"},  {"DisplayVersion", "1.0"},
      {"Publisher", "Demo Company"},    {"URLInfoAbout", "https://example.com/demo-product"},
      {"InstallLocation", app},         {"DisplayIcon", app + "\\Uninstall.exe"},
      {"UninstallString", uninstaller}, {"QuietUninstallString", uninstaller + " /S"},
  };
  for (const auto& [name, text] : texts) {
    EXPECT_EQ(values[name].type, static_cast<DWORD>(REG_SZ)) << name;
    EXPECT_EQ(values[name].text, text) << name;
  }
  uint64_t payload = 0;
  for (const auto& file : project.files) payload += test_support::ReadFileBytes(file.sourcePath)->size();
  payload += test_support::ReadFileBytes(app + "\\Uninstall.exe").value_or(std::vector<uint8_t>{}).size();
  const std::map<std::string, DWORD> numbers = {
      {"NoModify", 1}, {"NoRepair", 1}, {"EstimatedSize", static_cast<DWORD>((payload + 1023) / 1024)}};
  for (const auto& [name, number] : numbers) {
    EXPECT_EQ(values[name].type, static_cast<DWORD>(REG_DWORD)) << name;
    EXPECT_EQ(values[name].number, number) << name;
  }
  EXPECT_EQ(values.size(), texts.size() + numbers.size()) << "no other value";
  EXPECT_TRUE(test_support::FileExists(app + "\\Uninstall.exe"));

  // What a deployment tool does with the entry: run QuietUninstallString and wait. Without
  // elevation: elevated under Wine, every uninstall log counts as one a user could change,
  // and the removal keeps to the installation folder (exit 5; UninstallReach shows that).
  test_support::ChildProcess removal =
      test_support::ChildProcess::Start(app + "\\Uninstall.exe", "/S", {}, test_support::Elevation::Limited);
  ASSERT_TRUE(removal.Started());
  EXPECT_EQ(removal.WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::Finished));
  HKEY gone = nullptr;
  EXPECT_NE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &gone), ERROR_SUCCESS)
      << "the key goes with its last value";
  if (gone) RegCloseKey(gone);
}

}  // namespace
