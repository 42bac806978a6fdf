// Paths Windows can name but the ANSI code page cannot spell, and paths past MAX_PATH: a
// setup started from such a folder, or with such a temporary folder, installs all the same.

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/exit_code.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "wide_paths.h"
#include "wizard_run.h"

namespace {

using test_support::DeepFolder;
using test_support::kForeignName;
using test_support::ScratchFolder;
using test_support::Unlimited;
using test_support::Wide;

// Runs `program` with a wide command line (the ANSI one could not carry the name) and returns
// its exit code; none when it did not start or end in time.
std::optional<DWORD> RunWide(const std::wstring& program, const std::wstring& arguments) {
  test_support::ChildProcess child = test_support::ChildProcess::StartWide(program, arguments);
  return child.WaitForExit(60000);
}

// Moves a file the builder made under a plain name to `target` (any length, any characters).
void MoveInto(const std::string& plain, const std::wstring& target) {
  ASSERT_TRUE(MoveFileW(Unlimited(Wide(plain)).c_str(), Unlimited(target).c_str())) << GetLastError();
}

class UnusualPaths : public testing::Test {
 protected:
  void SetUp() override {
    project_ = test_support::FlowProject({});
    project_.Set(setup::setting::DefaultInstallDir, scratch_.Path() + "app");
  }
  // setup.exe and the bare package, built under plain names in the scratch folder.
  void BuildBoth() {
    setup::builder::BuildPackageFile(project_, scratch_.Path() + "package.exe");
    project_.front = test_support::SetupFront();
    setup::builder::BuildPackageFile(project_, scratch_.Path() + "setup.exe");
  }
  void ExpectInstalled(const char* how) {
    EXPECT_EQ(test_support::ReadFileText(scratch_.Path() + "app\\readme.txt"), "read me") << how;
    test_support::RemoveTree(scratch_.Path() + "app");
  }

  ScratchFolder scratch_{"unusual paths"};
  setup::builder::PackageProject project_;
};

TEST_F(UnusualPaths, SetupInAFolderNamedInJapaneseAndCyrillicInstalls) {
  BuildBoth();
  const std::wstring folder = Wide(scratch_.Path()) + kForeignName + L"\\";
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  MoveInto(scratch_.Path() + "setup.exe", folder + L"setup.exe");
  MoveInto(scratch_.Path() + "package.exe", folder + L"p.exe");
  EXPECT_EQ(RunWide(folder + L"setup.exe", L"/S"), 0u);
  ExpectInstalled("setup.exe");
  EXPECT_EQ(RunWide(Wide(test_support::DosPath(SETUPRT_EXE)), L"\"" + folder + L"p.exe\" /S"), 0u);
  ExpectInstalled("runtime started on the package");
}

TEST_F(UnusualPaths, ATemporaryFolderNamedInJapaneseAndCyrillicWorks) {
  BuildBoth();
  const std::wstring temp = Wide(scratch_.Path()) + kForeignName;
  ASSERT_TRUE(CreateDirectoryW(temp.c_str(), nullptr));
  {
    const test_support::ScopedTempFolder tempFolder(temp);
    EXPECT_EQ(RunWide(Wide(scratch_.Path() + "setup.exe"), L"/S"), 0u);
  }
  ExpectInstalled("setup.exe with that temporary folder");
}

TEST_F(UnusualPaths, PathsOfThreeHundredCharactersInstall) {
  BuildBoth();
  // As deep as leaves room for a file name: the temporary folder's own length varies.
  const DeepFolder deep(Wide(scratch_.Path()), 255);
  ASSERT_TRUE(deep.Made());
  const std::wstring& folder = deep.Path();
  ASSERT_LT(folder.size(), 296u);
  const std::wstring package = folder + std::wstring(300 - folder.size() - 4, L'p') + L".exe";
  const std::wstring setupFile = folder + std::wstring(300 - folder.size() - 4, L's') + L".exe";
  ASSERT_EQ(package.size(), 300u);
  MoveInto(scratch_.Path() + "package.exe", package);
  MoveInto(scratch_.Path() + "setup.exe", setupFile);

  EXPECT_EQ(RunWide(Wide(test_support::DosPath(SETUPRT_EXE)), L"\"" + package + L"\" /S"), 0u);
  ExpectInstalled("runtime started on a package path of 300 characters");
  // No program starts from a path that long; the shell starts it by its short name.
  const std::wstring shortForm = test_support::ShortFormOf(setupFile);
  ASSERT_FALSE(shortForm.empty());
  ASSERT_LT(shortForm.size(), static_cast<size_t>(MAX_PATH));
  EXPECT_EQ(RunWide(shortForm, L"/S"), 0u);
  ExpectInstalled("setup.exe started by its short name");
}

}  // namespace
