// A removal cut short at any step (a crash, a deployment tool's timeout, a power cut) is
// finished by the next `Uninstall.exe /S`: Uninstall.ini stays until the removal's last step,
// so the second run finds it, removes what is left and ends 0; cut short after that step, with
// only Uninstall.exe left, the second run deletes it and ends 0 as well.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "base/exit_code.h"
#include "base/win_handles.h"
#include "file_system.h"
#include "process_helpers.h"
#include "uninstall_fixture.h"

namespace uninstall_e2e {
namespace {

constexpr size_t kManyFiles = 600;

// Each step program waits for its gate file; the test holds back the one of its kill point
// until it has killed the run.
std::string GateOf(const Installation& installation, const std::string& tag) {
  return installation.Product() + "\\" + tag + "-gate.txt";
}
std::string StepLogOf(const Installation& installation) { return installation.Product() + "\\steps.txt"; }

void WithStepPrograms(setup::builder::PackageProject& project) {
  const std::string standIn = test_support::DosPath(STAND_IN_STEP_PROGRAM_EXE);
  auto& runs = project.List(setup::builder::ListId::UninstallRuns);
  runs.push_back({"", standIn, "before --until \"@$&%04\\..\\before-gate.txt\"", "0", "0", "1"});
  runs.push_back({"", standIn, "after --until \"@$&%04\\..\\after-gate.txt\"", "0", "1", "1"});
}

std::string ManyFile(const std::string& folder, size_t i) { return folder + "\\f" + std::to_string(i) + ".dat"; }

void MakeManyFiles(const std::string& folder) {
  CreateDirectoryA(folder.c_str(), nullptr);
  for (size_t i = 0; i < kManyFiles; ++i) EXPECT_TRUE(test_support::WriteFileBytes(ManyFile(folder, i), {'x'}));
}

bool SomeGone(const std::string& folder) { return NamesIn(folder).size() < kManyFiles; }

// Polled closely: the removal goes on while the watcher looks.
bool WaitClosely(const std::function<bool()>& condition) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start >= 30000) return false;
    Sleep(1);
  }
  return true;
}

struct KillPoint {
  const char* name;
  const char* heldGate;  // the step program that holds the removal there, if any
  // What the installation gets before the removal, and when the watcher kills it.
  std::function<void(Installation&)> prepare;
  std::function<bool(const Installation&)> reached;
  // Past the removal's own steps: its launcher has the result, and the runtime is kept at the
  // deletion of Uninstall.exe by a handle that the test holds (as a virus scanner might).
  bool pastTheLog = false;
};

bool StepRan(const Installation& installation, const std::string& tag) {
  return test_support::ReadFileText(StepLogOf(installation)).value_or("").find("ran|" + tag + "|") != std::string::npos;
}

const KillPoint kKillPoints[] = {
    {"BeforeAnythingIsRemoved", "before", [](Installation&) {},
     [](const Installation& i) { return StepRan(i, "before"); }},
    // The points inside the deletions hold the program after them, so a removal that finishes
    // them between the watcher's look and the kill is still there to be killed.
    {"AmongTheLoggedFiles", "after",
     [](Installation& i) {
       // Listed first, so the rest of the log is still to come when the kill lands.
       MakeManyFiles(i.App() + "\\many");
       std::vector<std::string> items;
       for (size_t n = 0; n < kManyFiles; ++n) items.push_back(ManyFile(i.App() + "\\many", n));
       items.insert(items.end(), i.LoggedItems().begin(), i.LoggedItems().end());
       EXPECT_TRUE(i.RewriteLog(items, i.App() + "\\"));
     },
     // The log's order is the removal's: the first listed goes first.
     [](const Installation& i) { return !test_support::FileExists(ManyFile(i.App() + "\\many", 0)); }},
    {"InATreeDeletion", "after", [](Installation& i) { MakeManyFiles(i.App() + "\\cache\\deep\\many"); },
     [](const Installation& i) { return SomeGone(i.App() + "\\cache\\deep\\many"); }},
    {"AfterEverythingButTheLog", "after", [](Installation&) {},
     [](const Installation& i) { return StepRan(i, "after"); }},
    {"BetweenTheLogAndTheUninstaller", "", [](Installation&) {},
     [](const Installation& i) { return !test_support::FileExists(i.App() + "\\Uninstall.ini"); }, true},
};

class RemovalKillTest : public testing::TestWithParam<KillPoint> {};

TEST_P(RemovalKillTest, TheNextSilentRunFinishesTheRemoval) {
  Installation installation(WithStepPrograms);
  ASSERT_TRUE(installation.Installed());
  const test_support::ScopedEnvironment stepLog("STAND_IN_LOG", StepLogOf(installation));
  GetParam().prepare(installation);
  for (const std::string tag : {"before", "after"}) {
    if (tag != GetParam().heldGate) {
      ASSERT_TRUE(test_support::WriteFileBytes(GateOf(installation, tag), {'1'}));
    }
  }

  setup::UniqueHandle held;
  if (GetParam().pastTheLog) {
    held.Reset(CreateFileA(installation.Uninstaller().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held);
  }
  test_support::ChildProcess first = test_support::ChildProcess::Start(
      installation.Uninstaller(), "/S \"/LOG=" + installation.RunLog() + "\"", {}, test_support::Elevation::Limited);
  ASSERT_TRUE(first.Started());
  const DWORD runtime = test_support::WaitForChildProcess(first.Id());
  ASSERT_NE(runtime, 0u);
  ASSERT_TRUE(WaitClosely([&] { return GetParam().reached(installation); }))
      << test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  if (GetParam().pastTheLog) {
    EXPECT_EQ(first.WaitForExit(), static_cast<DWORD>(setup::ExitCode::Finished));
    ASSERT_TRUE(test_support::KillProcess(runtime, 0));
    held.Reset();
    EXPECT_EQ(NamesIn(installation.App()), std::vector<std::string>{"Uninstall.exe"});
  } else {
    ASSERT_TRUE(test_support::KillProcess(runtime, 0));
    EXPECT_EQ(first.WaitForExit(), static_cast<DWORD>(setup::ExitCode::RuntimeEndedUnexpectedly));
    EXPECT_TRUE(test_support::FileExists(installation.App() + "\\Uninstall.ini")) << "the log went before the end";
  }
  if (*GetParam().heldGate) {
    ASSERT_TRUE(test_support::WriteFileBytes(GateOf(installation, GetParam().heldGate), {'1'}));
  }
  // The killed run could not remove its temporary folder.
  test_support::RemoveRunTempFolders();

  EXPECT_EQ(installation.RunUninstaller("/S"), static_cast<DWORD>(setup::ExitCode::Finished))
      << test_support::ReadFileText(installation.RunLog()).value_or("no run log");
  EXPECT_FALSE(test_support::FolderExists(installation.App())) << NamesIn(installation.App()).size() << " names left";
  EXPECT_FALSE(ValueExists(HKEY_CURRENT_USER, std::string(kTestKey) + "\\Settings", "Path"));
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kArpKey)) << "the Add/Remove Programs entry";
  EXPECT_FALSE(ValueExists(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", kFontName));
  EXPECT_FALSE(test_support::FolderExists(installation.GroupFolder()));
}

INSTANTIATE_TEST_SUITE_P(Points, RemovalKillTest, testing::ValuesIn(kKillPoints),
                         [](const testing::TestParamInfo<KillPoint>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uninstall_e2e
