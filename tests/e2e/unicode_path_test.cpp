// Paths Windows can name but the ANSI code page cannot spell, and paths past MAX_PATH: a
// setup started from such a folder, or with such a temporary folder, installs all the same.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/exit_code.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "wizard_run.h"

namespace {

using test_support::ScratchFolder;

const wchar_t kForeignName[] = L"\u65E5\u672C\u8A9E_\u041A\u0438\u0440\u0438\u043B\u0438\u0446\u0430";

std::wstring Wide(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                    static_cast<int>(wide.size()));
  wide.resize(static_cast<size_t>(n));
  return wide;
}

// Starts `program` with a wide command line (the ANSI one could not carry the name) and
// returns its exit code, or STILL_ACTIVE when it did not end in time.
DWORD RunWide(const std::wstring& program, const std::wstring& arguments) {
  std::wstring commandLine = L"\"" + program + L"\" " + arguments;
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started))
    return GetLastError() | 0x80000000u;
  setup::UniqueHandle process(started.hProcess), thread(started.hThread);
  if (WaitForSingleObject(process.Get(), 60000) != WAIT_OBJECT_0) {
    TerminateProcess(process.Get(), 99);
    return STILL_ACTIVE;
  }
  DWORD code = 0;
  GetExitCodeProcess(process.Get(), &code);
  return code;
}

// Moves a file the builder made under a plain name to `target` (any length, any characters).
void MoveInto(const std::string& plain, const std::wstring& target) {
  ASSERT_TRUE(MoveFileW((L"\\\\?\\" + Wide(plain)).c_str(), (L"\\\\?\\" + target).c_str())) << GetLastError();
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
    project_.front = setup::builder::LauncherFront{test_support::ProgramImage(LAUNCHER_EXE), test_support::ProgramImage(SETUPRT_EXE)};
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
  wchar_t previous[MAX_PATH] = {}, previousTmp[MAX_PATH] = {};
  GetEnvironmentVariableW(L"TEMP", previous, MAX_PATH);
  GetEnvironmentVariableW(L"TMP", previousTmp, MAX_PATH);
  SetEnvironmentVariableW(L"TEMP", temp.c_str());
  SetEnvironmentVariableW(L"TMP", temp.c_str());
  const DWORD code = RunWide(Wide(scratch_.Path() + "setup.exe"), L"/S");
  SetEnvironmentVariableW(L"TEMP", previous);
  SetEnvironmentVariableW(L"TMP", previousTmp);
  EXPECT_EQ(code, 0u);
  ExpectInstalled("setup.exe with that temporary folder");
}

TEST_F(UnusualPaths, PathsOfThreeHundredCharactersInstall) {
  BuildBoth();
  std::wstring folder = Wide(scratch_.Path());
  // As deep as leaves room for a file name: the temporary folder's own length varies.
  while (folder.size() + 41 < 296) {
    folder += std::wstring(40, L'd') + L"\\";
    ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + folder).c_str(), nullptr)) << GetLastError();
  }
  const std::wstring package = folder + std::wstring(300 - folder.size() - 4, L'p') + L".exe";
  const std::wstring setupFile = folder + std::wstring(300 - folder.size() - 4, L's') + L".exe";
  ASSERT_EQ(package.size(), 300u);
  MoveInto(scratch_.Path() + "package.exe", package);
  MoveInto(scratch_.Path() + "setup.exe", setupFile);

  EXPECT_EQ(RunWide(Wide(test_support::DosPath(SETUPRT_EXE)), L"\"" + package + L"\" /S"), 0u);
  ExpectInstalled("runtime started on a package path of 300 characters");
  // No program starts from a path that long; the shell starts it by its short name.
  wchar_t shortForm[MAX_PATH] = {};
  const DWORD length = GetShortPathNameW((L"\\\\?\\" + setupFile).c_str(), shortForm, MAX_PATH);
  ASSERT_GT(length, 4u);
  ASSERT_LT(length, static_cast<DWORD>(MAX_PATH));
  const DWORD code = RunWide(std::wstring(shortForm + 4), L"/S");
  if (code == (ERROR_INVALID_NAME | 0x80000000u)) {
    // This test's own CreateProcess refused the short form before any program of ours ran:
    // Wine cannot always map its generated short names of such deep trees back.
    std::printf("note: Wine refused to start %ls by its short name; that half is not tried\n", shortForm + 4);
  } else {
    EXPECT_EQ(code, 0u);
    ExpectInstalled("setup.exe started by its short name");
  }

  // The scratch folder's own removal cannot reach that deep.
  DeleteFileW((L"\\\\?\\" + package).c_str());
  DeleteFileW((L"\\\\?\\" + setupFile).c_str());
  for (std::wstring level = folder; level.size() > Wide(scratch_.Path()).size();
       level = level.substr(0, level.find_last_of(L'\\', level.size() - 2) + 1))
    RemoveDirectoryW((L"\\\\?\\" + level).c_str());
}

}  // namespace
