// The count of paths in Uninstall.ini is a hint: the removal visits the lines the log really
// holds, in number order, whatever the count says; and the registry side: a value under a
// root goes, the system's own keys stay when a removal empties them.

#include <gtest/gtest.h>

#include <windows.h>

#include "base/exit_code.h"
#include "base/win_handles.h"
#include "file_system.h"
#include "uninstall_fixture.h"

namespace uninstall_e2e {
namespace {

using setup::builder::ListId;

constexpr DWORD kRemoved = static_cast<DWORD>(setup::ExitCode::Finished);
constexpr char kRootValue[] = "SetupRuntimeTestRootValue";
constexpr const char* kSystemKeys[] = {
    "Software\\Microsoft\\Windows\\CurrentVersion\\Run",
    "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce",
    "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths",
    "Environment",
};
constexpr char kSystemKeyValue[] = "SetupRuntimeTestSystemKeyValue";

bool WriteLogText(const Installation& installation, const std::string& text) {
  return test_support::WriteFileBytes(installation.App() + "\\Uninstall.ini",
                                      std::vector<uint8_t>(text.begin(), text.end()));
}

TEST(UninstallLogCounts, TheLinesPresentAreRemovedWhateverTheCountSays) {
  struct Case {
    const char* count;
    bool gap;
  };
  // A count far too large (which a read key by key would loop over for minutes), a negative
  // one and zero (which would remove nothing), and a gap in the numbering.
  for (const Case& c : {Case{"2147483647", false}, Case{"-5", false}, Case{"0", false}, Case{"4", true}}) {
    SCOPED_TRACE(std::string("count ") + c.count + (c.gap ? ", a gap" : ""));
    Installation installation;
    ASSERT_TRUE(installation.Installed());
    const std::string app = installation.App();
    const std::vector<std::string> files = {app + "\\bin\\tool.dll", app + "\\readme.txt", app + "\\extra one.txt",
                                            app + "\\extra two.txt"};
    ASSERT_TRUE(test_support::WriteFileBytes(files[2], {'1'}));
    ASSERT_TRUE(test_support::WriteFileBytes(files[3], {'2'}));
    ASSERT_TRUE(test_support::WriteFileBytes(app + "\\unlisted.txt", {'u'}));
    std::string text = "[f]\r\n";
    const int numbers[] = {1, 2, c.gap ? 7 : 3, c.gap ? 12 : 4};
    for (size_t i = 0; i < files.size(); ++i) text += std::to_string(numbers[i]) + "=" + files[i] + "\r\n";
    text += std::string("[s]\r\n0=") + c.count + "\r\n1=" + app + "\\\r\n2=0\r\n";
    ASSERT_TRUE(WriteLogText(installation, text));

    const DWORD start = GetTickCount();
    EXPECT_EQ(installation.RunUninstaller(), kRemoved)
        << test_support::ReadFileText(installation.RunLog()).value_or("no run log");
    EXPECT_LT(GetTickCount() - start, 20000u) << "ends in seconds";
    for (const std::string& file : files) EXPECT_FALSE(test_support::FileExists(file)) << file;
    EXPECT_TRUE(test_support::FileExists(app + "\\unlisted.txt")) << "only the lines present";
  }
}

void WithRootValueAndSystemKeys(setup::builder::PackageProject& project) {
  auto& registry = project.List(ListId::RegistryEntries);
  registry.push_back({"1", "", kRootValue, "x", "0", "1", "1"});
  for (const char* key : kSystemKeys) registry.push_back({"1", key, kSystemKeyValue, "x", "0", "1", "1"});
}

TEST(UninstallRegistry, ARootsValueGoesAndTheSystemsKeysStayWhenEmptied) {
  // Each system key as a fresh machine has it: not there, so the removal empties it.
  for (const char* key : kSystemKeys) {
    setup::UniqueRegKey opened;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, opened.Receive()) != ERROR_SUCCESS) continue;
    DWORD subkeys = 0, values = 0;
    RegQueryInfoKeyA(opened.Get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, nullptr,
                     nullptr, nullptr);
    opened.Reset();
    if (subkeys == 0 && values == 0) RegDeleteKeyA(HKEY_CURRENT_USER, key);
  }
  Installation installation(WithRootValueAndSystemKeys);
  ASSERT_TRUE(installation.Installed());
  ASSERT_TRUE(ValueExists(HKEY_CURRENT_USER, "", kRootValue)) << "the setup writes a root's value";
  for (const char* key : kSystemKeys) ASSERT_TRUE(ValueExists(HKEY_CURRENT_USER, key, kSystemKeyValue)) << key;

  EXPECT_EQ(installation.RunUninstaller(), kRemoved)
      << test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  EXPECT_FALSE(ValueExists(HKEY_CURRENT_USER, "", kRootValue));
  for (const char* key : kSystemKeys) {
    EXPECT_FALSE(ValueExists(HKEY_CURRENT_USER, key, kSystemKeyValue)) << key;
    EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, key)) << key;
  }
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"))
      << "emptied by the removal of the product's entry";
  const std::string log = test_support::ReadFileText(installation.RunLog()).value_or("");
  EXPECT_NE(log.find("kept, a key of the system: HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce"),
            std::string::npos)
      << log;
}

}  // namespace
}  // namespace uninstall_e2e
