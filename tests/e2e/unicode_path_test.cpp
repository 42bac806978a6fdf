// Paths Windows can name but the ANSI code page cannot spell, and paths past MAX_PATH: a
// setup started from such a folder, or with such a temporary folder, installs all the same.

#include <windows.h>
#include <winternl.h>

#include <gtest/gtest.h>

#include <string>

#include "base/exit_code.h"
#include "base/system_library_win.h"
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

// Wine's CreateProcess first turns the program's name into its long form in a buffer of
// MAX_PATH characters and does not check that it fit: for a program whose long path is longer,
// it goes on with whatever that buffer held, and the start fails with an error that varies
// from run to run. The system call beneath takes the name as given, as Windows' CreateProcess
// does, so a long program path is started through it there.
bool WineCannotStartByThisName(const std::wstring& program) {
  if (!setup::SystemProc<const char*(CDECL*)()>("ntdll.dll", "wine_get_version")) return false;
  wchar_t longForm[MAX_PATH];
  const DWORD length = GetLongPathNameW(program.c_str(), longForm, MAX_PATH);
  return length == 0 || length >= MAX_PATH;
}

struct UserProcessInformation {
  ULONG Size;
  HANDLE Process;
  HANDLE Thread;
  CLIENT_ID ClientId;
  BYTE ImageInformation[64];  // what the system reports of the image; unused here
};

// The started process, through ntdll's RtlCreateUserProcess; null when it did not start.
setup::UniqueHandle StartAsGiven(const std::wstring& program, std::wstring& commandLine) {
  using CreateParameters = NTSTATUS(NTAPI*)(PRTL_USER_PROCESS_PARAMETERS*, PUNICODE_STRING, PUNICODE_STRING,
                                            PUNICODE_STRING, PUNICODE_STRING, PVOID, PUNICODE_STRING,
                                            PUNICODE_STRING, PUNICODE_STRING, PUNICODE_STRING, ULONG);
  using DestroyParameters = NTSTATUS(NTAPI*)(PRTL_USER_PROCESS_PARAMETERS);
  using CreateUserProcess = NTSTATUS(NTAPI*)(PUNICODE_STRING, ULONG, PRTL_USER_PROCESS_PARAMETERS,
                                             PSECURITY_DESCRIPTOR, PSECURITY_DESCRIPTOR, HANDLE, BOOLEAN, HANDLE,
                                             HANDLE, UserProcessInformation*);
  using ResumeThread = NTSTATUS(NTAPI*)(HANDLE, PULONG);
  const auto createParameters = setup::SystemProc<CreateParameters>("ntdll.dll", "RtlCreateProcessParametersEx");
  const auto destroyParameters = setup::SystemProc<DestroyParameters>("ntdll.dll", "RtlDestroyProcessParameters");
  const auto createUserProcess = setup::SystemProc<CreateUserProcess>("ntdll.dll", "RtlCreateUserProcess");
  const auto resumeThread = setup::SystemProc<ResumeThread>("ntdll.dll", "NtResumeThread");
  if (!createParameters || !destroyParameters || !createUserProcess || !resumeThread) return {};
  const std::wstring ntName = L"\\?" L"?\\" + program;
  const auto counted = [](const std::wstring& text) {
    const auto bytes = static_cast<USHORT>(text.size() * sizeof(wchar_t));
    return UNICODE_STRING{bytes, static_cast<USHORT>(bytes + sizeof(wchar_t)), const_cast<wchar_t*>(text.c_str())};
  };
  UNICODE_STRING image = counted(program), line = counted(commandLine), nt = counted(ntName);
  PRTL_USER_PROCESS_PARAMETERS parameters = nullptr;
  // No environment and no folder given: the child inherits ours (TEMP included).
  constexpr ULONG kNormalized = 1;
  if (createParameters(&parameters, &image, nullptr, nullptr, &line, nullptr, nullptr, nullptr, nullptr, nullptr,
                       kNormalized) != 0)
    return {};
  UserProcessInformation started{};
  started.Size = sizeof started;
  const NTSTATUS status = createUserProcess(&nt, OBJ_CASE_INSENSITIVE, parameters, nullptr, nullptr, nullptr, FALSE,
                                            nullptr, nullptr, &started);
  destroyParameters(parameters);
  if (status != 0) return {};
  setup::UniqueHandle thread(started.Thread);
  resumeThread(started.Thread, nullptr);
  return setup::UniqueHandle(started.Process);
}

// Starts `program` with a wide command line (the ANSI one could not carry the name) and
// returns its exit code, or STILL_ACTIVE when it did not end in time.
DWORD RunWide(const std::wstring& program, const std::wstring& arguments) {
  std::wstring commandLine = L"\"" + program + L"\" " + arguments;
  setup::UniqueHandle process;
  if (WineCannotStartByThisName(program)) {
    process = StartAsGiven(program, commandLine);
    if (!process) return ERROR_INVALID_FUNCTION | 0x80000000u;
  } else {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
      return GetLastError() | 0x80000000u;
    process = setup::UniqueHandle(started.hProcess);
    setup::UniqueHandle thread(started.hThread);
  }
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
  EXPECT_EQ(RunWide(std::wstring(shortForm + 4), L"/S"), 0u);
  ExpectInstalled("setup.exe started by its short name");

  // The scratch folder's own removal cannot reach that deep.
  DeleteFileW((L"\\\\?\\" + package).c_str());
  DeleteFileW((L"\\\\?\\" + setupFile).c_str());
  for (std::wstring level = folder; level.size() > Wide(scratch_.Path()).size();
       level = level.substr(0, level.find_last_of(L'\\', level.size() - 2) + 1))
    RemoveDirectoryW((L"\\\\?\\" + level).c_str());
}

}  // namespace
