// The launcher at the front of a setup file: it runs the runtime it carries with its own path
// first and the user's arguments unchanged after it, passes the exit code on and leaves
// nothing behind; an uninstaller's launcher returns the outcome its runtime reports and lets
// the runtime delete it afterwards; a setup file without a sound trailer and payload ends
// with the error box.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "base/exit_code.h"
#include "corrupted_setup_box.h"
#include "file_system.h"
#include "package/package_layout.h"
#include "process_helpers.h"
#include "scratch_folder.h"

namespace {

using test_support::ChildProcess;
using test_support::ScratchFolder;

const std::vector<uint8_t>& LauncherImage() {
  static const std::vector<uint8_t> image = test_support::ProgramImage(LAUNCHER_EXE);
  return image;
}

const std::vector<uint8_t>& RecorderImage() {
  static const std::vector<uint8_t> image = test_support::ProgramImage(STAND_IN_RECORDER_EXE);
  return image;
}

// launcher + payload + trailer naming the payload, with a chance to spoil the trailer.
std::vector<uint8_t> SetupFile(const std::vector<uint8_t>& payload, uint8_t marker,
                               const std::function<void(setup::PackageTrailer&)>& spoil = {}) {
  std::vector<uint8_t> bytes = LauncherImage();
  setup::PackageTrailer trailer;
  trailer.Marker = marker;
  trailer.PayloadOffset = static_cast<uint32_t>(bytes.size());
  trailer.PayloadLength = static_cast<uint32_t>(payload.size());
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  if (spoil) spoil(trailer);
  const auto encoded = setup::EncodeTrailer(trailer);
  bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  return bytes;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Launcher, RunsItsPayloadWithItsOwnPathAndTheUserArgumentsAndPassesTheExitCodeOn) {
  ASSERT_FALSE(LauncherImage().empty());
  ASSERT_FALSE(RecorderImage().empty());
  {
    ScratchFolder scratch;
    const std::string setupFile = scratch.Path() + "my setup.exe";
    ASSERT_TRUE(test_support::WriteFileBytes(setupFile, SetupFile(RecorderImage(), setup::kSetupMarker)));
    const std::string record = scratch.Path() + "record.txt";
    const test_support::ScopedEnvironment recordTo("STAND_IN_RECORD", record);
    const test_support::ScopedEnvironment exitWith("STAND_IN_EXIT_CODE", "7");

    ChildProcess child = ChildProcess::Start(setupFile, R"(plain "two words" "say \"hi\"" "C:\dir\\" "" /P=C:\x\y)");
    ASSERT_TRUE(child.Started());
    EXPECT_EQ(child.WaitForExit(), 7u);

    const std::optional<std::string> text = test_support::ReadFileText(record);
    ASSERT_TRUE(text.has_value()) << "the payload did not run";
    const std::vector<std::string> lines = Lines(*text);
    ASSERT_EQ(lines.size(), 8u) << *text;
    const std::string& extracted = lines[0];
    EXPECT_EQ(extracted.rfind(test_support::TempFolder(), 0), 0u) << extracted;
    EXPECT_EQ(lines[1], setupFile);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
              (std::vector<std::string>{"plain", "two words", "say \"hi\"", "C:\\dir\\", "", "/P=C:\\x\\y"}));

    EXPECT_FALSE(test_support::FileExists(extracted));
    EXPECT_FALSE(test_support::FolderExists(extracted.substr(0, extracted.find_last_of('\\'))));
  }
}

// A caller waiting for Uninstall.exe gets the outcome the runtime reports, and the runtime,
// which outlives the launcher, can then delete Uninstall.exe: Windows refuses that while the
// launcher runs.
TEST(Launcher, AnUninstallerReturnsTheReportedCodeAndLetsTheRuntimeDeleteItsFile) {
  ScratchFolder scratch;
  const std::string uninstaller = scratch.Path() + "Uninstall.exe";
  const std::vector<uint8_t> deleter = test_support::ProgramImage(STAND_IN_DELETER_EXE);
  ASSERT_TRUE(test_support::WriteFileBytes(uninstaller, SetupFile(deleter, setup::kUninstallMarker)));
  const std::string record = scratch.Path() + "record.txt";
  const test_support::ScopedEnvironment recordTo("STAND_IN_RECORD", record);
  const test_support::ScopedEnvironment exitWith("STAND_IN_EXIT_CODE", "5");
  const std::vector<std::string> extractedBefore = test_support::TempEntries("setup-");

  ChildProcess child = ChildProcess::Start(uninstaller, "/S");
  ASSERT_TRUE(child.Started());
  EXPECT_EQ(child.WaitForExit(), 5u);
  // The stand-in writes its record last; a loaded machine takes seconds where an idle one
  // takes a fraction of one.
  const DWORD returned = GetTickCount();
  EXPECT_TRUE(child.WaitForAllToEnd(10000));
  RecordProperty("runtime_end_ms", static_cast<int>(GetTickCount() - returned));
  EXPECT_EQ(test_support::ReadFileText(record), "deleted") << "once the launcher had ended";
  EXPECT_FALSE(test_support::FileExists(uninstaller));

  // The runtime removes its own copy only at a restart; a test run cleans up after itself.
  for (const std::string& name : test_support::TempEntries("setup-")) {
    if (std::find(extractedBefore.begin(), extractedBefore.end(), name) == extractedBefore.end()) {
      EXPECT_TRUE(test_support::RemoveTree(test_support::TempFolder() + name)) << name;
    }
  }
}

// A runtime that ends before the removal (a missing log, a refusal) reports nothing: the
// launcher passes its exit code on and removes it, as for a setup.
TEST(Launcher, AnUninstallerWhoseRuntimeEndsWithoutReportPassesItsExitCodeOn) {
  ScratchFolder scratch;
  const std::string uninstaller = scratch.Path() + "Uninstall.exe";
  ASSERT_TRUE(test_support::WriteFileBytes(uninstaller, SetupFile(RecorderImage(), setup::kUninstallMarker)));
  const test_support::ScopedEnvironment recordTo("STAND_IN_RECORD", scratch.Path() + "record.txt");
  const test_support::ScopedEnvironment exitWith("STAND_IN_EXIT_CODE", "4");
  const std::vector<std::string> extractedBefore = test_support::TempEntries("setup-");
  ChildProcess child = ChildProcess::Start(uninstaller, "/S");
  ASSERT_TRUE(child.Started());
  EXPECT_EQ(child.WaitForExit(), 4u);
  EXPECT_EQ(test_support::TempEntries("setup-"), extractedBefore);
  EXPECT_TRUE(test_support::FileExists(uninstaller));
}

struct DamagedCase {
  const char* name;
  std::function<std::vector<uint8_t>()> bytes;
};

class DamagedSetupFileTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSetupFileTest, ShowsTheErrorBoxAndEndsWithCodeTwoWithoutExtracting) {
  ScratchFolder scratch;
  const std::string setupFile = scratch.Path() + "setup.exe";
  ASSERT_TRUE(test_support::WriteFileBytes(setupFile, GetParam().bytes()));
  const std::vector<std::string> before = test_support::TempEntries("setup-");

  ChildProcess child = ChildProcess::Start(setupFile, "");
  ASSERT_TRUE(child.Started());
  ASSERT_NO_FATAL_FAILURE(test_support::AnswerCorruptedSetupBox(child.Id()));
  EXPECT_EQ(child.WaitForExit(), static_cast<DWORD>(setup::ExitCode::PackageDamaged));
  EXPECT_EQ(test_support::TempEntries("setup-"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Trailer, DamagedSetupFileTest,
    testing::Values(DamagedCase{"LauncherAlone", [] { return LauncherImage(); }},
                    DamagedCase{"BadMarker", [] { return SetupFile(RecorderImage(), 0x00); }},
                    DamagedCase{"PayloadRunsIntoTheTrailer",
                                [] {
                                  return SetupFile(RecorderImage(), setup::kSetupMarker,
                                                   [](setup::PackageTrailer& t) { t.PayloadLength += 1; });
                                }},
                    DamagedCase{"PayloadOffsetPastTheEnd",
                                [] {
                                  return SetupFile(RecorderImage(), setup::kSetupMarker,
                                                   [](setup::PackageTrailer& t) { t.PayloadOffset = 0xFFFFFFF0u; });
                                }},
                    DamagedCase{"PayloadNotAProgram",
                                [] { return SetupFile(std::vector<uint8_t>(4096, 'x'), setup::kSetupMarker); }},
                    DamagedCase{"EmptyPayload", [] { return SetupFile({}, setup::kSetupMarker); }}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

}  // namespace
