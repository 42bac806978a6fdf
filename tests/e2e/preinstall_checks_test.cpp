// The checks before a setup starts, from outside: the allowed Windows versions, the
// administrator right (also under a token whose Administrators group only denies) and the
// .NET Framework from the policy key; each refusal's box, the end as refused and the silent
// refusal without a box.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

#include "base/exit_code.h"
#include "base/win_handles.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "package/text_index.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "runtime/preinstall_checks_win.h"
#include "scratch_folder.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace setting = setup::setting;
using setup::ExitCode;
using test_support::WizardRun;

// The placeholder makes the two captions tell themselves apart. Unexpanded, it stays in the
// caption as written here; expanded, it comes out empty and leaves "Check  Setup" with two spaces,
// which the filtered-token test expects.
constexpr char kUnexpandedTitle[] = "Check @$&%21 Setup";
// A silent case that behaves costs this whole time, since WaitForMessageBox returns early only
// when it finds a box.
constexpr DWORD kNoBoxWaitMs = 1500;

DWORD Code(ExitCode code) { return static_cast<DWORD>(code); }

setup::builder::PackageProject CheckedProject() {
  auto project = test_support::FlowProject({setting::ShowWelcomePage});
  // The language name is not known before the checks: the expanded title differs.
  project.Set(setting::SetupTitle, kUnexpandedTitle);
  return project;
}

// The box of a refused run: its text and caption, then OK, the end as refused and the
// temporary folder gone.
void ExpectRefusalBox(WizardRun& run, const std::string& text, const std::string& caption) {
  // The fatal ASSERT below leaves this helper only, not the calling test, so callers do nothing
  // after it that relies on the box.
  HWND box = test_support::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(test_support::MessageBoxText(box), text);
  EXPECT_EQ(test_support::WindowText(box), caption);
  // A box that asks a question would have a Yes button, so its absence tells a plain notice from a
  // choice.
  EXPECT_EQ(GetDlgItem(box, IDYES), nullptr) << "an OK box";
  const HWND owner = GetWindow(box, GW_OWNER);
  EXPECT_TRUE(owner && IsWindowVisible(owner)) << "the box comes with the taskbar button";
  EXPECT_TRUE(test_support::PressOk(box));
  // WaitForExit gives nullopt on a timeout, which never equals a code, so a run that hangs fails
  // here too.
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::CheckRefused));
  // Looked at after the exit, because a run that is still going may still hold its folder. The
  // list covers the whole temporary folder, so a leftover of another run would fail this as well.
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
}

void ExpectWizard(WizardRun& run) {
  EXPECT_NE(test_support::WaitForWizard(run.Pid()), nullptr) << "the checks passed";
  // A timeout of 0 still looks once. The wizard is already up by now, so a box beside it would be
  // found without waiting.
  EXPECT_EQ(test_support::WaitForMessageBox(run.Pid(), 0), nullptr);
}

TEST(WindowsVersionCheck, TheMaskAllowsOrRefusesThisWindows) {
  // Wine answers as a Windows of the NT family, version 6 or later: class 7.
  for (const char* allowed : {"128", "255"}) {
    SCOPED_TRACE(allowed);
    auto project = CheckedProject();
    // Bit n of the mask stands for class n: 128 is 1 << 7, class 7 alone, and 255 sets bits 0 to
    // 7.
    project.Set(setting::AllowedWindowsMask, allowed);
    WizardRun run(project);
    ExpectWizard(run);
  }
  // Each of these lacks bit 7: 0 has no bit, 127 has bits 0 to 6, and 64 has just the neighbouring
  // bit 6, which catches a shift that is off by one.
  for (const char* refused : {"0", "127", "64"}) {
    SCOPED_TRACE(refused);
    auto project = CheckedProject();
    project.Set(setting::AllowedWindowsMask, refused);
    // The leading space belongs to the package's text: the expected box joins both parts with
    // nothing between them.
    project.Set(setting::WindowsRefusalText, " Windows Vista or later is needed.");
    WizardRun run(project);
    // Text 52 of the first language, then the package's own words; the caption unexpanded.
    ExpectRefusalBox(run, run.Text(setup::text::WindowsRefusal) + " Windows Vista or later is needed.",
                     kUnexpandedTitle);
  }
}

TEST(WindowsVersionCheck, TheVersionBoxUsesTheFirstLanguageWhateverIsChosenLater) {
  auto project = CheckedProject();
  project.Set(setting::AllowedWindowsMask, "0");
  setup::builder::LanguageDefinition german = setup::builder::EnglishLanguage();
  german.name = "Deutsch";
  german.identifier = 1031;
  // Text numbers start at 1 and the array at 0, so text 52 sits at index 51. The escape \xFC ends
  // before the "t", which is no hex digit.
  german.texts[setup::text::WindowsRefusal - 1] = "Diese Windows-Version wird nicht unterst\xFCtzt.";
  // The order is the point of the test: English comes first, so its text has to appear although
  // the command line asks for Deutsch by name.
  project.languages = {setup::builder::EnglishLanguage(), german};
  WizardRun run(project, "/L=Deutsch");
  ExpectRefusalBox(run, run.Text(setup::text::WindowsRefusal), kUnexpandedTitle);
}

TEST(PreInstallChecks, ASilentRunIsRefusedWithoutABox) {
  // Each entry makes one check fail by itself: a mask without any bit, or a framework version that
  // is not there.
  const std::pair<int, const char*> refusals[] = {{setting::AllowedWindowsMask, "0"}, {setting::DotNetVersion, "99"}};
  for (const auto& [index, value] : refusals) {
    SCOPED_TRACE(index);
    auto project = CheckedProject();
    project.Set(index, value);
    project.Set(setting::DotNetRefusalText, "The .NET Framework 99 is needed.");
    WizardRun run(project, "/S");
    // This must come before the wait for the exit. Once the process has ended its windows are
    // gone, and the search could no longer show that a box had been up.
    EXPECT_EQ(test_support::WaitForMessageBox(run.Pid(), kNoBoxWaitMs), nullptr);
    EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::CheckRefused));
    // FlowProject installs readme.txt, so its absence shows that the refusal came before the files
    // were written.
    EXPECT_FALSE(test_support::FileExists(run.AppFolder() + "\\readme.txt"));
  }
}

// This is the counterpart of the filtered-token test: the same setting passes with the ordinary
// token, so the refusal there comes from the token and not from the setting.
TEST(AdministratorCheck, TheWineUserIsAnAdministrator) {
  auto project = CheckedProject();
  project.Set(setting::RequireAdministrator, "1");
  WizardRun run(project);
  ExpectWizard(run);
}

// A child started with this process's token, its Administrators group made deny-only: what a
// filtered token under user account control holds.
class FilteredTokenChild {
 public:
  // Every failure returns early and leaves id_ at 0 and process_ empty. The test checks Id()
  // before it looks for a window, because 0 would make the search accept other processes.
  FilteredTokenChild(const std::string& program, const std::string& arguments) {
    setup::UniqueHandle own;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ALL_ACCESS, own.Receive())) return;
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    // The well-known SID S-1-5-32-544, built from the NT authority and two sub-authorities; the
    // six zeros are unused places.
    AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                             &administrators);
    SID_AND_ATTRIBUTES disabled{administrators, 0};
    setup::UniqueHandle filtered;
    // Disabling a SID keeps the group in the token but marks it deny-only, so a search of the
    // group list still finds Administrators while a membership check says no. No privileges are
    // removed and no restricting SIDs are added.
    const BOOL made = CreateRestrictedToken(own.Get(), 0, 1, &disabled, 0, nullptr, 0, nullptr, filtered.Receive());
    // `disabled` points at this SID, so it may be freed only after the restricted token has been
    // made.
    FreeSid(administrators);
    if (!made) return;
    std::string commandLine = "\"" + program + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Windows asks for no extra privilege here because the token is a restricted version of the
    // caller's own primary token.
    if (!CreateProcessAsUserA(filtered.Get(), program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &started))
      return;
    process_.Reset(started.hProcess);
    CloseHandle(started.hThread);
    id_ = started.dwProcessId;
  }
  ~FilteredTokenChild() {
    // Ends a child whose box was never answered, for instance after an ASSERT left the test early.
    if (process_ && WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT) TerminateProcess(process_.Get(), 255);
  }
  DWORD Id() const { return id_; }
  std::optional<DWORD> WaitForExit() {
    DWORD code = 0;
    // Nullopt stands for a child that never started, one still running after 30 seconds, or an
    // exit code that cannot be read.
    if (!process_ || WaitForSingleObject(process_.Get(), 30000) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process_.Get(), &code))
      return std::nullopt;
    return code;
  }

 private:
  setup::UniqueHandle process_;
  DWORD id_ = 0;
};

TEST(AdministratorCheck, AFilteredTokenIsRefusedWithTheAdministratorBox) {
  test_support::ScratchFolder scratch;
  auto project = CheckedProject();
  project.Set(setting::RequireAdministrator, "1");
  project.Set(setting::DefaultInstallDir, scratch.Path() + "app");
  const std::string package = scratch.Path() + "package.exe";
  setup::builder::BuildPackageFile(project, package);
  // The package is built and started by hand, since the runtime itself has to get the filtered
  // token. It takes the package's path as its first argument, quoted in case the folder has
  // spaces.
  FilteredTokenChild child(test_support::DosPath(SETUPRT_EXE), "\"" + package + "\"");
  ASSERT_NE(child.Id(), 0u) << "a child with a filtered token";
  HWND box = test_support::WaitForMessageBox(child.Id());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(test_support::MessageBoxText(box), setup::kAdministratorRequired);
  EXPECT_EQ(test_support::WindowText(box), "Check  Setup") << "the application's caption, expanded";
  test_support::SaveScreenshot(box, "check-administrator");
  EXPECT_TRUE(test_support::PressOk(box));
  EXPECT_EQ(child.WaitForExit(), Code(ExitCode::CheckRefused));
}

}  // namespace
