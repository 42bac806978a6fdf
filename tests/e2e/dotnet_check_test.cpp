// The .NET Framework check from outside: the policy key's subkeys name the installed
// versions; "at least" and "exactly"; the refusal box with and without the download offer;
// the key is only read, never created.

#include <gtest/gtest.h>

#include <windows.h>

#include "base/exit_code.h"
#include "base/win_handles.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace setting = setup::setting;
using setup::ExitCode;
using wizard_e2e::WizardRun;

constexpr char kFrameworkKey[] = "SOFTWARE\\Microsoft\\.NETFramework";
constexpr char kPolicyKey[] = "SOFTWARE\\Microsoft\\.NETFramework\\policy";
constexpr char kRefusal[] = "This program needs the .NET Framework.";
constexpr DWORD kNoBoxWaitMs = 1500;

DWORD Code(ExitCode code) { return static_cast<DWORD>(code); }

bool KeyExists(const char* path) {
  setup::UniqueRegKey key;
  return RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, key.Receive()) == ERROR_SUCCESS;
}

// The machine's policy key holds these subkeys while the object lives; none before and after.
class PolicyKey {
 public:
  explicit PolicyKey(std::initializer_list<const char*> subkeys) {
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kFrameworkKey);
    for (const char* name : subkeys) {
      setup::UniqueRegKey key;
      RegCreateKeyExA(HKEY_LOCAL_MACHINE, (std::string(kPolicyKey) + "\\" + name).c_str(), 0, nullptr, 0,
                      KEY_WRITE, nullptr, key.Receive(), nullptr);
    }
  }
  ~PolicyKey() { RegDeleteTreeA(HKEY_LOCAL_MACHINE, kFrameworkKey); }
};

setup::builder::PackageProject DotNetProject(const char* required, bool atLeast) {
  auto project = wizard_e2e::FlowProject({setting::ShowWelcomePage});
  project.Set(setting::DotNetVersion, required);
  project.Set(setting::DotNetAtLeast, atLeast ? "1" : "0");
  project.Set(setting::DotNetRefusalText, kRefusal);
  return project;
}

TEST(DotNetCheck, TheHighestPolicyVersionMeetsAtLeastButNotExactly) {
  // Each name the letter v followed by the version; the others are no versions.
  PolicyKey policy({"v1.1", "v2.0", "v4.0", "Standards", "v9"});
  struct Case {
    const char* required;
    bool atLeast;
    bool passes;
  };
  for (const Case& c : {Case{"2.0", true, true}, Case{"4.0", true, true}, Case{"4.0", false, true},
                        Case{"2.0", false, false}, Case{"4.5", true, false}}) {
    SCOPED_TRACE(std::string(c.required) + (c.atLeast ? " at least" : " exactly"));
    WizardRun run(DotNetProject(c.required, c.atLeast));
    if (c.passes) {
      EXPECT_NE(wizard_e2e::WaitForWizard(run.Pid()), nullptr);
      continue;
    }
    HWND box = e2e::WaitForMessageBox(run.Pid());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(e2e::MessageBoxText(box), kRefusal);
    EXPECT_EQ(e2e::WindowText(box), "Flow Test Setup");
    EXPECT_EQ(GetDlgItem(box, IDYES), nullptr) << "no download offered: an OK box";
    e2e::PressOk(box);
    EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::CheckRefused));
    EXPECT_FALSE(test_support::FolderExists(wizard_e2e::InstFolder()));
  }
}

TEST(DotNetCheck, AVersionOfZeroTurnsTheCheckOff) {
  PolicyKey policy({});
  WizardRun run(DotNetProject("0", true));
  EXPECT_NE(wizard_e2e::WaitForWizard(run.Pid()), nullptr);
}

TEST(DotNetCheck, TheDownloadOfferOpensItsAddressOnYesOnly) {
  PolicyKey policy({"v2.0.50727"});
  test_support::ScratchFolder scratch;
  const std::string record = scratch.Path() + "download.txt";
  e2e::ScopedEnvironment recordTo("STAND_IN_RECORD", record);
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
    DeleteFileA(record.c_str());
    auto project = DotNetProject("4.0", true);
    // A program stands in for the download address: the shell opens it as it would a page.
    project.Set(setting::DotNetDownload, e2e::DosPath(STAND_IN_RECORDER_EXE));
    WizardRun run(project);
    HWND box = e2e::WaitForMessageBox(run.Pid());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(e2e::MessageBoxText(box), kRefusal);
    ASSERT_NE(GetDlgItem(box, IDYES), nullptr);
    ASSERT_NE(GetDlgItem(box, IDNO), nullptr);
    if (answer == IDYES) wizard_e2e::SaveScreenshot(box, "check-dotnet-download");
    wizard_e2e::PressBoxButton(box, answer);
    EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::CheckRefused));
    const bool opened = wizard_e2e::WaitFor([&] { return test_support::FileExists(record); }, 5000);
    EXPECT_EQ(opened, answer == IDYES);
  }
}

TEST(DotNetCheck, WithoutThePolicyKeyNothingIsInstalledAndNoKeyIsCreated) {
  PolicyKey none({});
  ASSERT_FALSE(KeyExists(kPolicyKey));
  WizardRun run(DotNetProject("1.0", true));
  HWND box = e2e::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(e2e::MessageBoxText(box), kRefusal);
  e2e::PressOk(box);
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::CheckRefused));
  EXPECT_FALSE(KeyExists(kPolicyKey)) << "the check only reads";
  EXPECT_FALSE(KeyExists(kFrameworkKey));
}

}  // namespace
