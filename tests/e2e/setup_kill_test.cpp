// A setup over an older installation cut short at any step (a crash, a deployment tool's
// timeout, a power cut): every destination holds its old file or its new one, never a part,
// and the next run and then the removal leave nothing of ours, neither in the installation
// folder nor in the temporary folder.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/exit_code.h"
#include "file_system.h"
#include "noise_bytes.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "uninstall_fixture.h"
#include "wizard_run.h"

namespace {

namespace setting = setup::setting;
using setup::builder::ListId;
using Bytes = std::vector<uint8_t>;
using Files = std::map<std::string, Bytes>;  // name in the installation folder -> content

constexpr size_t kManyFiles = 300;
// Large enough that its staged file is there for a while.
constexpr size_t kBigFileSize = 12 << 20;

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string ManyName(size_t i) { return "many\\f" + std::to_string(i) + ".txt"; }

// Version 1 has a file that version 2 no longer ships; version 2 adds a folder of many.
Files FilesOf(int version) {
  const std::string v = std::to_string(version);
  Files files{{"a.txt", Text("a of version " + v)},
              {"big.bin", test_support::NoiseBytes(kBigFileSize, static_cast<uint32_t>(version))},
              {"lib\\c.txt", Text("c of version " + v)}};
  if (version == 1) files["only-in-1.txt"] = Text("old");
  if (version == 2)
    for (size_t i = 0; i < kManyFiles; ++i) files[ManyName(i)] = Text(std::to_string(i));
  return files;
}

std::optional<Bytes> ContentOf(const Files& files, const std::string& name) {
  const auto found = files.find(name);
  return found == files.end() ? std::nullopt : std::optional<Bytes>(found->second);
}

// Names in the folder and its subfolders that a run stages a file under.
std::vector<std::string> StagedNames(const std::string& folder) {
  std::vector<std::string> staged;
  for (const std::string& sub : {std::string(), std::string("\\many"), std::string("\\lib")})
    for (const std::string& name : uninstall_e2e::NamesIn(folder + sub))
      if (name.rfind("~inst-", 0) == 0) staged.push_back(folder + sub + "\\" + name);
  return staged;
}

// Polled closely: the setup goes on while the watcher looks.
bool WaitClosely(const std::function<bool()>& condition) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start >= 60000) return false;
    Sleep(1);
  }
  return true;
}

class Product {
 public:
  Product() {
    for (int version : {1, 2}) setupFiles_[version] = Build(version);
  }
  ~Product() { uninstall_e2e::DeleteTestKeys(); }

  std::string App() const { return scratch_.Path() + "Product\\App"; }
  std::string SetupFile(int version) const { return setupFiles_.at(version); }
  std::string RunLog() const { return scratch_.Path() + "run.log"; }
  std::string StepLog() const { return scratch_.Path() + "steps.txt"; }
  std::string Gate(const std::string& tag) const { return scratch_.Path() + tag + "-gate.txt"; }
  bool StepRan(const std::string& tag) const {
    return test_support::ReadFileText(StepLog()).value_or("").find("ran|" + tag + "|") != std::string::npos;
  }

  DWORD RunSilently(const std::string& program) const {
    test_support::ChildProcess child = test_support::ChildProcess::Start(program, "/S \"/LOG=" + RunLog() + "\"");
    EXPECT_TRUE(child.Started()) << program;
    const DWORD code = child.WaitForExit(120000).value_or(999);
    EXPECT_TRUE(uninstall_e2e::WaitForRuntimeEnd(child)) << "a removal's runtime ends after its launcher";
    return code;
  }

 private:
  std::string Build(int version) const {
    setup::builder::PackageProject project = test_support::FlowProject({setting::CreateUninstaller});
    project.Set(setting::DefaultInstallDir, App());
    project.files.clear();
    for (const auto& [name, bytes] : FilesOf(version)) {
      setup::builder::FileDefinition file;
      file.destination = "@$&%04\\" + name;
      file.bytes = bytes;
      file.fileTime = test_support::kFileTime + version;
      project.files.push_back(file);
    }
    if (version == 2) {
      // Each waits for its gate, so the watcher can kill the run while one runs.
      const std::string program = test_support::DosPath(STAND_IN_STEP_PROGRAM_EXE);
      auto& runs = project.List(ListId::SetupRuns);
      runs.push_back({"", program, "before --until \"" + Gate("before") + "\"", "0", "0", "1"});
      runs.push_back({"", program, "after --until \"" + Gate("after") + "\"", "0", "1", "1"});
    }
    project.front = test_support::SetupFront();
    const std::string setupFile = scratch_.Path() + "setup-" + std::to_string(version) + ".exe";
    setup::builder::BuildPackageFile(project, setupFile);
    return setupFile;
  }

  test_support::ScratchFolder scratch_{"setup kill"};
  std::map<int, std::string> setupFiles_;
};

struct KillPoint {
  const char* name;
  const char* heldGate;  // the step program that holds the setup there, if any
  bool killLauncher;     // the launcher goes too, and leaves its folder with the runtime copy
  std::function<bool(const Product&)> reached;
};

size_t ManyWritten(const Product& product) { return uninstall_e2e::NamesIn(product.App() + "\\many").size(); }

const KillPoint kKillPoints[] = {
    {"InTheProgramBeforeTheFiles", "before", false, [](const Product& p) { return p.StepRan("before"); }},
    {"WithTheLauncherInTheProgramBeforeTheFiles", "before", true, [](const Product& p) { return p.StepRan("before"); }},
    // The points inside the files hold the program after them, so a run that finishes its files
    // between the watcher's look and the kill is still there to be killed.
    {"WhileABigFileIsReplaced", "after", false, [](const Product& p) { return !StagedNames(p.App()).empty(); }},
    {"AmongTheNewFiles", "after", false,
     [](const Product& p) {
       const size_t written = ManyWritten(p);
       return written > 0 && written < kManyFiles;
     }},
    {"InTheProgramAfterEverything", "after", false, [](const Product& p) { return p.StepRan("after"); }},
};

class SetupKillTest : public testing::TestWithParam<KillPoint> {};

TEST_P(SetupKillTest, EveryFileIsOldOrNewAndTheNextRunsLeaveNothingOfOurs) {
  const KillPoint& point = GetParam();
  Product product;
  ASSERT_EQ(product.RunSilently(product.SetupFile(1)), static_cast<DWORD>(setup::ExitCode::Finished))
      << test_support::ReadFileText(product.RunLog()).value_or("no run log");
  const test_support::ScopedEnvironment stepLog("STAND_IN_LOG", product.StepLog());
  for (const std::string tag : {"before", "after"})
    if (tag != point.heldGate) {
      ASSERT_TRUE(test_support::WriteFileBytes(product.Gate(tag), {'1'}));
    }

  test_support::ChildProcess setupRun =
      test_support::ChildProcess::Start(product.SetupFile(2), "/S \"/LOG=" + product.RunLog() + "\"");
  ASSERT_TRUE(setupRun.Started());
  const DWORD runtime = test_support::WaitForChildProcess(setupRun.Id());
  ASSERT_NE(runtime, 0u);
  ASSERT_TRUE(WaitClosely([&] { return point.reached(product); }))
      << test_support::ReadFileText(product.RunLog()).value_or("no run log");
  if (point.killLauncher) {
    ASSERT_TRUE(test_support::KillProcess(setupRun.Id(), 0));
  }
  ASSERT_TRUE(test_support::KillProcess(runtime, 0));
  if (!point.killLauncher) {
    EXPECT_EQ(setupRun.WaitForExit(), static_cast<DWORD>(setup::ExitCode::RuntimeEndedUnexpectedly));
  }
  // The program the killed run waited for goes on until its gate opens.
  if (*point.heldGate) {
    ASSERT_TRUE(test_support::WriteFileBytes(product.Gate(point.heldGate), {'1'}));
  }
  EXPECT_TRUE(setupRun.WaitForAllToEnd());

  const Files before = FilesOf(1), after = FilesOf(2);
  Files all = before;
  all.insert(after.begin(), after.end());
  for (const auto& [name, unused] : all) {
    const std::optional<Bytes> now = test_support::ReadFileBytes(product.App() + "\\" + name);
    const std::optional<Bytes> old = ContentOf(before, name);
    const std::optional<Bytes> updated = after.count(name) ? ContentOf(after, name) : old;
    EXPECT_TRUE(now == old || now == updated) << name << " holds neither its old nor its new content";
  }
  EXPECT_EQ(StagedNames(product.App()), std::vector<std::string>{}) << "a staged file outlived its run";
  EXPECT_NE(test_support::RunTempFolders(), std::vector<std::string>{}) << "the killed run's folder";
  if (point.killLauncher) {
    EXPECT_NE(test_support::TempEntries("setup-"), std::vector<std::string>{}) << "the killed launcher's folder";
  }

  ASSERT_EQ(product.RunSilently(product.SetupFile(2)), static_cast<DWORD>(setup::ExitCode::Finished))
      << test_support::ReadFileText(product.RunLog()).value_or("no run log");
  for (const auto& [name, bytes] : after)
    EXPECT_EQ(test_support::ReadFileBytes(product.App() + "\\" + name), bytes) << name;
  EXPECT_EQ(StagedNames(product.App()), std::vector<std::string>{});
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{}) << "the re-run removes what the kill left";
  EXPECT_EQ(test_support::TempEntries("setup-"), std::vector<std::string>{});

  EXPECT_EQ(product.RunSilently(product.App() + "\\Uninstall.exe"), static_cast<DWORD>(setup::ExitCode::Finished))
      << test_support::ReadFileText(product.RunLog()).value_or("no run log");
  EXPECT_FALSE(test_support::FolderExists(product.App())) << uninstall_e2e::NamesIn(product.App()).size() << " left";
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
  // The removal's runtime cannot delete its own copy while it runs: it is marked for the next
  // restart, and the next run of any setup or uninstaller removes it, here one that is
  // refused before it writes anything.
  EXPECT_LE(test_support::TempEntries("setup-").size(), 1u);
  test_support::ChildProcess next = test_support::ChildProcess::Start(product.SetupFile(1), "/S /P=relative\\folder");
  EXPECT_EQ(next.WaitForExit(), static_cast<DWORD>(setup::ExitCode::CheckRefused));
  EXPECT_EQ(test_support::TempEntries("setup-"), std::vector<std::string>{});
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Points, SetupKillTest, testing::ValuesIn(kKillPoints),
                         [](const testing::TestParamInfo<KillPoint>& info) { return std::string(info.param.name); });

}  // namespace
