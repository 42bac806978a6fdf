// Sound packages through the driver: read, resolved without touching the registry, and ended
// as finished; started directly and through the launcher of a built setup file.

#include <gtest/gtest.h>

#include "base/exit_code.h"
#include "base/win_handles.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "setup_front.h"

namespace {

using setup::builder::ListId;
using setup::builder::PackageProject;
using test_support::ChildProcess;
using test_support::ScratchFolder;

constexpr char kMissingKey[] = "Software\\SetupRuntimeTests\\ValueRefs\\Missing";

PackageProject ProjectWithValueRef() {
  PackageProject project;
  project.List(ListId::RegistryValueRefs).push_back({"1", kMissingKey, "Folder", "C:\\Default"});
  project.Set(setup::setting::SetupTitle, "Driver Test");
  return project;
}

bool KeyExists(HKEY root, const char* path) {
  setup::UniqueRegKey key;
  return RegOpenKeyExA(root, path, 0, KEY_READ, key.Receive()) == ERROR_SUCCESS;
}

TEST(SetupDriver, ASoundPackageEndsAsFinishedAndCreatesNoRegistryKey) {
  ScratchFolder scratch;
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\SetupRuntimeTests\\ValueRefs");
  test_support::RemoveRunTempFolders();
  const std::string package = scratch.Path() + "package.exe";
  setup::builder::BuildPackageFile(ProjectWithValueRef(), package);

  ChildProcess child =
      ChildProcess::Start(test_support::DosPath(SETUPRT_EXE), "\"" + package + "\" /S /L=English /P=C:\\x");
  ASSERT_TRUE(child.Started());
  // A message box would keep it running past the wait.
  EXPECT_EQ(child.WaitForExit(), static_cast<DWORD>(setup::ExitCode::Finished));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, "Software\\SetupRuntimeTests\\ValueRefs"));
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
}

TEST(SetupDriver, ABuiltSetupFileRunsTheRuntimeOnItself) {
  ScratchFolder scratch;
  test_support::RemoveRunTempFolders();
  PackageProject project = ProjectWithValueRef();
  project.front = test_support::SetupFront();
  const std::string setupFile = scratch.Path() + "setup.exe";
  setup::builder::BuildPackageFile(project, setupFile);
  const std::vector<std::string> extractedBefore = test_support::TempEntries("setup-");

  // Silent, so the wizard installs at once and no closing message waits for a click.
  ChildProcess child = ChildProcess::Start(setupFile, "/S \"/P=" + scratch.Path() + "app\"");
  ASSERT_TRUE(child.Started());
  EXPECT_EQ(child.WaitForExit(), static_cast<DWORD>(setup::ExitCode::Finished));
  EXPECT_EQ(test_support::NewTempEntries("setup-", extractedBefore), std::vector<std::string>{});
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
}

}  // namespace
