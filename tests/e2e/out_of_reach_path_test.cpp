// A setup that cannot reach its own file or its temporary folder, though Windows names both:
// the path is too long for the ANSI functions and so is its short form, or the code page
// cannot spell it and no short form fits. The run says so in a box that names the cause (not
// a damaged package) and ends with 3; a silent run shows no box and logs the reason.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "base/exit_code.h"
#include "base/out_of_reach_texts.h"
#include "file_system.h"
#include "package_writer.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "wide_paths.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

using test_support::DeepFolder;
using test_support::ScratchFolder;
using test_support::Unlimited;
using test_support::Wide;

constexpr DWORD kRefused = static_cast<DWORD>(setup::ExitCode::CheckRefused);
// Deep enough that even the short form (about nine characters a level) passes MAX_PATH.
constexpr size_t kDeepLength = 1300;

// What one case starts: a program and its arguments, with whatever it needs in place for as
// long as the object lives.
class Start {
 public:
  virtual ~Start() = default;
  virtual test_support::ChildProcess Run(const std::wstring& options) = 0;
};

// The runtime, or setup.exe, on a package at the end of a deep chain of folders; `levelName`
// names each level.
class DeepPackage : public Start {
 public:
  DeepPackage(const ScratchFolder& scratch, const std::wstring& levelName, bool setupFile)
      : deep_(Wide(scratch.Path()), kDeepLength, levelName), setupFile_(setupFile) {
    setup::builder::PackageProject project = test_support::FlowProject({});
    if (setupFile) project.front = test_support::SetupFront();
    setup::builder::BuildPackageFile(project, scratch.Path() + "package.exe");
    package_ = deep_.Path() + L"package.exe";
    made_ =
        deep_.Made() && MoveFileW(Unlimited(Wide(scratch.Path() + "package.exe")).c_str(), Unlimited(package_).c_str());
    shortForm_ = test_support::ShortFormOf(package_);
  }
  bool Ready() const { return made_ && shortForm_.size() >= MAX_PATH; }
  test_support::ChildProcess Run(const std::wstring& options) override {
    if (setupFile_) return test_support::ChildProcess::StartWide(package_, options);
    return test_support::ChildProcess::StartWide(Wide(test_support::DosPath(SETUPRT_EXE)),
                                                 L"\"" + package_ + L"\" " + options);
  }

 private:
  DeepFolder deep_;
  bool setupFile_;
  bool made_ = false;
  std::wstring package_, shortForm_;
};

// setup.exe, or the runtime on a plain package, with TEMP set to a deep chain of folders.
class DeepTempFolder : public Start {
 public:
  DeepTempFolder(const ScratchFolder& scratch, bool setupFile)
      : deep_(Wide(scratch.Path()), kDeepLength), setupFile_(setupFile), package_(scratch.Path() + "package.exe") {
    setup::builder::PackageProject project = test_support::FlowProject({});
    if (setupFile) project.front = test_support::SetupFront();
    setup::builder::BuildPackageFile(project, package_);
  }
  bool Ready() const { return deep_.Made() && test_support::ShortFormOf(deep_.Path()).size() >= MAX_PATH; }
  test_support::ChildProcess Run(const std::wstring& options) override {
    const test_support::ScopedTempFolder temp(deep_.Path());
    if (setupFile_) return test_support::ChildProcess::StartWide(Wide(package_), options);
    return test_support::ChildProcess::StartWide(Wide(test_support::DosPath(SETUPRT_EXE)),
                                                 L"\"" + Wide(package_) + L"\" " + options);
  }

 private:
  DeepFolder deep_;
  bool setupFile_;
  std::string package_;
};

struct Case {
  const char* name;
  std::function<std::unique_ptr<Start>(const ScratchFolder&, bool& ready)> make;
  const char* boxText;
  const char* logLine;  // the start of the run log's line that gives the reason
};

template <typename T, typename... Args>
std::unique_ptr<Start> Made(bool& ready, Args&&... args) {
  auto start = std::make_unique<T>(std::forward<Args>(args)...);
  ready = start->Ready();
  return start;
}

const Case kCases[] = {
    {"RuntimeOnADeepPackage",
     [](const ScratchFolder& s, bool& ready) { return Made<DeepPackage>(ready, s, std::wstring(40, L'd'), false); },
     setup::kSetupFolderOutOfReachText, "refused: the package path "},
    {"RuntimeOnADeepPackageNamedInJapaneseAndCyrillic",
     [](const ScratchFolder& s, bool& ready) {
       return Made<DeepPackage>(ready, s, std::wstring(test_support::kForeignName) + std::wstring(30, L'd'), false);
     },
     setup::kSetupFolderOutOfReachText, "refused: the package path "},
    {"RuntimeWithADeepTemporaryFolder",
     [](const ScratchFolder& s, bool& ready) { return Made<DeepTempFolder>(ready, s, false); },
     setup::kTempFolderOutOfReachText, "refused: the temporary folder's path is too long"},
    {"SetupFileInADeepFolder",
     [](const ScratchFolder& s, bool& ready) { return Made<DeepPackage>(ready, s, std::wstring(40, L'd'), true); },
     setup::kSetupFolderOutOfReachText, "refused: The setup program cannot be started from this folder"},
    {"SetupFileWithADeepTemporaryFolder",
     [](const ScratchFolder& s, bool& ready) { return Made<DeepTempFolder>(ready, s, true); },
     setup::kTempFolderOutOfReachText, "refused: The setup program cannot be started: the path of the temporary"},
};

class OutOfReachPath : public testing::TestWithParam<Case> {};

TEST_P(OutOfReachPath, AnInteractiveRunSaysWhyInABoxAndEndsWithThree) {
  ScratchFolder scratch("out of reach");
  bool ready = false;
  const std::unique_ptr<Start> start = GetParam().make(scratch, ready);
  ASSERT_TRUE(ready) << "the path has a form within MAX_PATH, so it is not out of reach";
  test_support::ChildProcess child = start->Run(L"");
  ASSERT_TRUE(child.Started());
  const HWND box = test_support::WaitForMessageBox(child.Id());
  ASSERT_NE(box, nullptr) << "no message box appeared";
  EXPECT_EQ(test_support::WindowText(box), "Error");
  EXPECT_EQ(test_support::MessageBoxText(box), GetParam().boxText);
  test_support::SaveScreenshot(box, std::string("out-of-reach-") + GetParam().name);
  ASSERT_TRUE(test_support::PressOk(box));
  EXPECT_EQ(child.WaitForExit(), kRefused);
}

TEST_P(OutOfReachPath, ASilentRunShowsNoBoxLogsWhyAndEndsWithThree) {
  ScratchFolder scratch("out of reach");
  bool ready = false;
  const std::unique_ptr<Start> start = GetParam().make(scratch, ready);
  ASSERT_TRUE(ready) << "the path has a form within MAX_PATH, so it is not out of reach";
  const std::string log = scratch.Path() + "run.log";
  test_support::ChildProcess child = start->Run(L"/S \"/LOG=" + Wide(log) + L"\"");
  ASSERT_TRUE(child.Started());
  bool windowSeen = false;
  std::optional<DWORD> code;
  for (const DWORD begun = GetTickCount(); !(code = child.WaitForExit(20)) && GetTickCount() - begun < 30000;)
    windowSeen = windowSeen || test_support::ShowsAnyWindow(child.Id());
  EXPECT_EQ(code, kRefused);
  EXPECT_FALSE(windowSeen);
  const std::vector<std::string> lines = test_support::ReadLines(log);
  EXPECT_TRUE(test_support::HasLineStartingWith(lines, GetParam().logLine)) << test_support::Joined(lines);
  EXPECT_NE(test_support::Joined(lines).find(GetParam().boxText), std::string::npos) << "what the box would have said";
  EXPECT_TRUE(test_support::HasLineStartingWith(lines, "exit code 3")) << test_support::Joined(lines);
}

INSTANTIATE_TEST_SUITE_P(Paths, OutOfReachPath, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
