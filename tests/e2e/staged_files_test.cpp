// The files a setup writes beside their destinations before moving them into place: a staged
// file that a killed run left is recognised by its name and removed by the next setup that
// writes into its folder; a file that only resembles the name, and a link under it, are left. A disk that
// fills up while a file is replaced leaves the old file and says so with the system's error.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "base/exit_code.h"
#include "file_system.h"
#include "noise_bytes.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "uninstall_fixture.h"
#include "wizard_run.h"

namespace {

namespace setting = setup::setting;
using uninstall_e2e::NamesIn;

// The expected paths in the tests show that the "@$&%04" prefix ends up as the install folder. All
// files carry the same time, so two versions of one file differ only in their bytes.
setup::builder::FileDefinition File(const std::string& destination, std::vector<uint8_t> bytes) {
  setup::builder::FileDefinition file;
  file.destination = destination;
  file.bytes = std::move(bytes);
  file.fileTime = test_support::kFileTime;
  return file;
}

// The setup file is written to the scratch folder even when the install folder lies on another
// drive. A silent run asks for no folder, so the default set here is where it installs.
std::string BuildSetupFile(const test_support::ScratchFolder& scratch, const std::string& name,
                           const std::string& folder, const std::vector<setup::builder::FileDefinition>& files,
                           bool uninstaller) {
  setup::builder::PackageProject project =
      uninstaller ? test_support::FlowProject({setting::CreateUninstaller}) : test_support::FlowProject({});
  project.Set(setting::DefaultInstallDir, folder);
  project.files = files;
  project.front = test_support::SetupFront();
  const std::string setupFile = scratch.Path() + name;
  setup::builder::BuildPackageFile(project, setupFile);
  return setupFile;
}

// 999 stands for a run that gave no exit code within a minute. The start is checked with EXPECT
// because ASSERT cannot be used in a function that returns a value.
DWORD RunSilently(const std::string& program, const std::string& log) {
  test_support::ChildProcess child = test_support::ChildProcess::Start(program, "/S \"/LOG=" + log + "\"");
  EXPECT_TRUE(child.Started()) << program;
  return child.WaitForExit(60000).value_or(999);
}

// A failed ASSERT here leaves only this helper, not the test that called it.
void Plant(const std::string& path) { ASSERT_TRUE(test_support::WriteFileBytes(path, {'s'})) << path; }

TEST(StagedFiles, TheNextSetupTakesOursAndNothingThatResemblesThem) {
  test_support::ScratchFolder scratch("staged files");
  const std::string app = scratch.Path() + "app", log = scratch.Path() + "run.log";
  // The first run creates both app and app\lib, so that leftovers can be planted in each before
  // the second run writes there again.
  const std::string setupFile = BuildSetupFile(scratch, "setup.exe", app,
                                               {File("@$&%04\\a.txt", {'a'}), File("@$&%04\\lib\\c.txt", {'c'})}, true);
  ASSERT_EQ(RunSilently(setupFile, log), static_cast<DWORD>(setup::ExitCode::Finished));

  // The full naming: "~inst-", eight lower-case hexadecimal digits, ".tmp".
  const std::vector<std::string> ours = {app + "\\~inst-0123abcd.tmp", app + "\\lib\\~inst-00000001.tmp"};
  // Each name misses in one way: another prefix, capital digits, five digits instead of eight, a
  // further ending, no tilde.
  const std::vector<std::string> resembling = {"~in1A2B.tmp", "~inst-4567CDEF.tmp", "~inst-12345.tmp",
                                               "~inst-0123abcd.tmp.txt", "inst-0123abcd.tmp"};
  for (const std::string& path : ours) Plant(path);
  for (const std::string& name : resembling) Plant(app + "\\" + name);
  // A link under our naming, to a file outside: Wine shows it as a plain file.
  const std::string outside = scratch.Path() + "outside.txt";
  Plant(outside);
  ASSERT_EQ(
      test_support::RunUnixScript("ln -s " + test_support::ShellQuoted(test_support::UnixPath(outside)) + " " +
                                      test_support::ShellQuoted(test_support::UnixPath(app + "\\~inst-89abcdef.tmp")),
                                  scratch.Path()),
      0);
  // The link's name fits the naming in full, so it can only be kept for being a link.
  std::vector<std::string> kept = resembling;
  kept.push_back("~inst-89abcdef.tmp");

  // The same package runs again over its own files. It has to succeed, since a run that stopped
  // early would also leave the resembling names in place.
  ASSERT_EQ(RunSilently(setupFile, log), static_cast<DWORD>(setup::ExitCode::Finished))
      << test_support::ReadFileText(log).value_or("no run log");
  for (const std::string& path : ours) EXPECT_FALSE(test_support::FileExists(path)) << path;
  for (const std::string& name : kept) EXPECT_TRUE(test_support::FileExists(app + "\\" + name)) << name;
  EXPECT_TRUE(test_support::FileExists(outside)) << "the link was followed";

  // Unix rm removes the link itself and not the file it points to.
  test_support::RunUnixScript("rm " + test_support::ShellQuoted(test_support::UnixPath(app + "\\~inst-89abcdef.tmp")),
                              scratch.Path());
}

TEST(StagedFiles, ADiskThatFillsWhileAFileIsReplacedKeepsTheOldFileAndSaysDiskFull) {
  test_support::ScratchFolder scratch("staged disk full");
  // The drive holds 1 MiB. The old file's 100 KiB fit; the new one's 2 << 20 bytes, 2 MiB, would
  // not fit even on an empty drive.
  test_support::SmallDrive drive(scratch.Path(), 1024 * 1024);
  if (!drive.Ready()) GTEST_SKIP() << "no RAM file system can be mounted here (needs root)";
  // Only the installed files go to the small drive. The log stays in the scratch folder, where it
  // can still be written when that drive is full.
  const std::string app = drive.Root() + "app", log = scratch.Path() + "run.log";
  const std::vector<uint8_t> old = test_support::NoiseBytes(100 * 1024, 1);
  // Built without an uninstaller, so data.bin is the only name in the folder, which the last check
  // relies on.
  ASSERT_EQ(RunSilently(BuildSetupFile(scratch, "old.exe", app, {File("@$&%04\\data.bin", old)}, false), log),
            static_cast<DWORD>(setup::ExitCode::Finished));

  const std::string bigger =
      BuildSetupFile(scratch, "new.exe", app, {File("@$&%04\\data.bin", test_support::NoiseBytes(2 << 20, 2))}, false);
  EXPECT_EQ(RunSilently(bigger, log), static_cast<DWORD>(setup::ExitCode::ItemsFailed));
  const std::string text = test_support::ReadFileText(log).value_or("");
  // 112 is ERROR_DISK_FULL.
  EXPECT_NE(text.find("failed: file " + app + "\\data.bin (Windows error 112)"), std::string::npos) << text;
  EXPECT_EQ(test_support::ReadFileBytes(app + "\\data.bin"), old);
  EXPECT_EQ(NamesIn(app), std::vector<std::string>{"data.bin"}) << "no staged file is left";
}

}  // namespace
