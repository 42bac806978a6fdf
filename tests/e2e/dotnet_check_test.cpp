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
using test_support::WizardRun;

constexpr char kFrameworkKey[] = "SOFTWARE\\Microsoft\\.NETFramework";
constexpr char kPolicyKey[] = "SOFTWARE\\Microsoft\\.NETFramework\\policy";
constexpr char kRefusal[] = "This program needs the .NET Framework.";
constexpr DWORD kNoBoxWaitMs = 1500;

// An enum class does not convert by itself, and the exit codes of processes are compared as DWORD.
DWORD Code(ExitCode code) { return static_cast<DWORD>(code); }

// Opening, unlike creating, leaves the registry as it was, so the question cannot bring about the
// key it asks for. The handle closes on return.
bool KeyExists(const char* path) {
  setup::UniqueRegKey key;
  return RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, key.Receive()) == ERROR_SUCCESS;
}

// The machine's policy key holds these subkeys while the object lives; none before and after.
class PolicyKey {
 public:
  explicit PolicyKey(std::initializer_list<const char*> subkeys) {
    // Clears what an earlier run may have left. Creating a subkey also creates its missing
    // parents, so a list with names brings the policy key into being, while an empty list leaves
    // neither that key nor the framework key.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kFrameworkKey);
    for (const char* name : subkeys) {
      setup::UniqueRegKey key;
      RegCreateKeyExA(HKEY_LOCAL_MACHINE, (std::string(kPolicyKey) + "\\" + name).c_str(), 0, nullptr, 0, KEY_WRITE,
                      nullptr, key.Receive(), nullptr);
    }
  }
  // Deletes the whole framework key, not just the subkeys created here, so these tests belong on a
  // machine whose own entries there may be lost.
  ~PolicyKey() { RegDeleteTreeA(HKEY_LOCAL_MACHINE, kFrameworkKey); }
};

setup::builder::PackageProject DotNetProject(const char* required, bool atLeast) {
  auto project = test_support::FlowProject({setting::ShowWelcomePage});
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
  // The highest version, 4.0, is what counts: "2.0 exactly" is refused although v2.0 is listed,
  // and "4.5 at least" is refused because 4.0 is lower. Were "v9" taken for a version, "4.5 at
  // least" would pass and "4.0 exactly" would not.
  for (const Case& c : {Case{"2.0", true, true}, Case{"4.0", true, true}, Case{"4.0", false, true},
                        Case{"2.0", false, false}, Case{"4.5", true, false}}) {
    SCOPED_TRACE(std::string(c.required) + (c.atLeast ? " at least" : " exactly"));
    WizardRun run(DotNetProject(c.required, c.atLeast));
    if (c.passes) {
      EXPECT_NE(test_support::WaitForWizard(run.Pid()), nullptr);
      continue;
    }
    HWND box = test_support::WaitForMessageBox(run.Pid());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(test_support::MessageBoxText(box), kRefusal);
    EXPECT_EQ(test_support::WindowText(box), "Flow Test Setup");
    EXPECT_EQ(GetDlgItem(box, IDYES), nullptr) << "no download offered: an OK box";
    test_support::PressOk(box);
    EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::CheckRefused));
    // A refused run must also leave no temporary folder behind.
    EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
  }
}

TEST(DotNetCheck, AVersionOfZeroTurnsTheCheckOff) {
  // With no version installed, any active check would refuse; the wizard can appear only because
  // "0" switches the check off.
  PolicyKey policy({});
  WizardRun run(DotNetProject("0", true));
  EXPECT_NE(test_support::WaitForWizard(run.Pid()), nullptr);
}

TEST(DotNetCheck, TheDownloadOfferOpensItsAddressOnYesOnly) {
  PolicyKey policy({"v2.0.50727"});
  test_support::ScratchFolder scratch;
  const std::string record = scratch.Path() + "download.txt";
  // Set before the setup starts, so that the recorder, opened by way of the setup, can inherit the
  // path it has to write to.
  test_support::ScopedEnvironment recordTo("STAND_IN_RECORD", record);
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "Yes" : "No");
    // Removes the record of an earlier pass, which would otherwise look like an opened download.
    DeleteFileA(record.c_str());
    auto project = DotNetProject("4.0", true);
    // A program stands in for the download address: the shell opens it as it would a page.
    project.Set(setting::DotNetDownload, test_support::DosPath(STAND_IN_RECORDER_EXE));
    WizardRun run(project);
    HWND box = test_support::WaitForMessageBox(run.Pid());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(test_support::MessageBoxText(box), kRefusal);
    ASSERT_NE(GetDlgItem(box, IDYES), nullptr);
    ASSERT_NE(GetDlgItem(box, IDNO), nullptr);
    if (answer == IDYES) test_support::SaveScreenshot(box, "check-dotnet-download");
    test_support::PressBoxButton(box, answer);
    // Yes does not let the installation go on: both answers end with the same refusal code.
    EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::CheckRefused));
    // The opened program runs on its own and may write its record after the setup has ended, hence
    // the wait. After No, the full five seconds pass to show that nothing was opened.
    const bool opened = test_support::WaitFor([&] { return test_support::FileExists(record); }, 5000);
    EXPECT_EQ(opened, answer == IDYES);
  }
}

TEST(DotNetCheck, WithoutThePolicyKeyNothingIsInstalledAndNoKeyIsCreated) {
  PolicyKey none({});
  // Makes sure the key is absent beforehand; otherwise finding it at the end would say nothing
  // about the check.
  ASSERT_FALSE(KeyExists(kPolicyKey));
  WizardRun run(DotNetProject("1.0", true));
  HWND box = test_support::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(test_support::MessageBoxText(box), kRefusal);
  test_support::PressOk(box);
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::CheckRefused));
  EXPECT_FALSE(KeyExists(kPolicyKey)) << "the check only reads";
  // The parent is checked too, since creating the policy key would have created it along the way.
  EXPECT_FALSE(KeyExists(kFrameworkKey));
}

}  // namespace
