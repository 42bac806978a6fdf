// The launcher at the front of a setup file: it runs the runtime it carries with its own path
// first and the user's arguments unchanged after it, ends with the exit code the runtime
// reports (6 when it reports none) and leaves nothing behind; an uninstaller's launcher returns
// the outcome its runtime reports and lets the runtime delete it afterwards; a setup file
// without a sound trailer and payload ends with the error box, and so does one whose
// compressed runtime is damaged: the launcher starts only the image that decodes to the size
// and CRC-32 its payload names.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include "base/exit_code.h"
#include "base/little_endian.h"
#include "corrupted_setup_box.h"
#include "file_system.h"
#include "package/package_layout.h"
#include "package/runtime_payload.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "runtime_payload_writer.h"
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

// launcher + a program compressed as its payload + trailer naming the payload, with a chance
// to spoil the payload or the trailer.
std::vector<uint8_t> SetupFile(const std::vector<uint8_t>& program, uint8_t marker,
                               const std::function<void(setup::PackageTrailer&)>& spoil = {},
                               const std::function<void(std::vector<uint8_t>&)>& spoilPayload = {}) {
  std::vector<uint8_t> payload = setup::builder::CompressedRuntimePayload(program);
  if (spoilPayload) spoilPayload(payload);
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

// The recorder as a setup file whose compressed payload `spoil` damages.
std::vector<uint8_t> WithDamagedPayload(const std::function<void(std::vector<uint8_t>&)>& spoil) {
  return SetupFile(RecorderImage(), setup::kSetupMarker, {}, spoil);
}

// A u32 field of the payload's header changed by `delta`.
std::function<void(std::vector<uint8_t>&)> HeaderFieldMoved(size_t offset, int delta) {
  return [offset, delta](std::vector<uint8_t>& payload) {
    const uint32_t value = setup::ReadLittleEndian<uint32_t>(payload.data() + offset);
    setup::WriteLittleEndian<uint32_t>(payload.data() + offset, value + static_cast<uint32_t>(delta));
  };
}

constexpr size_t kImageSizeField = 4, kImageCrcField = 8, kStreamLengthField = 12;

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

// A runtime that ends before the removal (a missing log, a refusal) reports that it ends: the
// launcher waits for that end, removes it and ends with the code, as for a setup.
TEST(Launcher, AnUninstallerWhoseRuntimeEndsBeforeTheRemovalReturnsItsCodeAndRemovesIt) {
  ScratchFolder scratch;
  const std::string uninstaller = scratch.Path() + "Uninstall.exe";
  ASSERT_TRUE(test_support::WriteFileBytes(uninstaller, SetupFile(RecorderImage(), setup::kUninstallMarker)));
  const test_support::ScopedEnvironment recordTo("STAND_IN_RECORD", scratch.Path() + "record.txt");
  const test_support::ScopedEnvironment exitWith("STAND_IN_EXIT_CODE", "4");
  const std::vector<std::string> extractedBefore = test_support::TempEntries("setup-");
  ChildProcess child = ChildProcess::Start(uninstaller, "/S");
  ASSERT_TRUE(child.Started());
  EXPECT_EQ(child.WaitForExit(), 4u);
  EXPECT_EQ(test_support::NewTempEntries("setup-", extractedBefore), std::vector<std::string>{});
  EXPECT_TRUE(test_support::FileExists(uninstaller));
}

// The process's own code proves nothing once the runtime ended without its report: a killed
// process reports what its killer chose, 0 under Wine.
class UnreportedEndTest : public testing::TestWithParam<uint8_t> {};

TEST_P(UnreportedEndTest, EndsWithSixAndRemovesTheRuntime) {
  ScratchFolder scratch;
  const std::string file = scratch.Path() + "setup.exe";
  ASSERT_TRUE(test_support::WriteFileBytes(file, SetupFile(RecorderImage(), GetParam())));
  const test_support::ScopedEnvironment recordTo("STAND_IN_RECORD", scratch.Path() + "record.txt");
  const test_support::ScopedEnvironment exitWith("STAND_IN_EXIT_CODE", "0");
  const test_support::ScopedEnvironment noReport("STAND_IN_NO_REPORT", "1");
  const std::vector<std::string> extractedBefore = test_support::TempEntries("setup-");
  ChildProcess child = ChildProcess::Start(file, "/S");
  ASSERT_TRUE(child.Started());
  EXPECT_EQ(child.WaitForExit(), static_cast<DWORD>(setup::ExitCode::RuntimeEndedUnexpectedly));
  EXPECT_TRUE(test_support::FileExists(scratch.Path() + "record.txt")) << "the payload did not run";
  EXPECT_EQ(test_support::NewTempEntries("setup-", extractedBefore), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Launcher, UnreportedEndTest, testing::Values(setup::kSetupMarker, setup::kUninstallMarker),
                         [](const testing::TestParamInfo<uint8_t>& info) {
                           return std::string(info.param == setup::kSetupMarker ? "SetupFile" : "Uninstaller");
                         });

struct DamagedCase {
  const char* name;
  std::function<std::vector<uint8_t>()> bytes;
};

class DamagedSetupFileTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedSetupFileTest, ShowsTheErrorBoxAndEndsWithCodeTwoWithoutStartingAnything) {
  ScratchFolder scratch;
  const std::string setupFile = scratch.Path() + "setup.exe";
  ASSERT_TRUE(test_support::WriteFileBytes(setupFile, GetParam().bytes()));
  const std::string record = scratch.Path() + "record.txt";
  const test_support::ScopedEnvironment recordTo("STAND_IN_RECORD", record);
  const std::vector<std::string> before = test_support::TempEntries("setup-");

  ChildProcess child = ChildProcess::Start(setupFile, "");
  ASSERT_TRUE(child.Started());
  ASSERT_NO_FATAL_FAILURE(test_support::AnswerCorruptedSetupBox(child.Id()));
  EXPECT_EQ(child.WaitForExit(), static_cast<DWORD>(setup::ExitCode::PackageDamaged));
  EXPECT_EQ(test_support::NewTempEntries("setup-", before), std::vector<std::string>{});
  EXPECT_FALSE(test_support::FileExists(record)) << "the payload ran";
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
                    DamagedCase{"EmptyPayload",
                                [] {
                                  return SetupFile(RecorderImage(), setup::kSetupMarker,
                                                   [](setup::PackageTrailer& t) { t.PayloadLength = 0; });
                                }}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    CompressedRuntime, DamagedSetupFileTest,
    testing::Values(
        DamagedCase{"ByteFlippedInTheStream",
                    [] {
                      return WithDamagedPayload([](std::vector<uint8_t>& payload) {
                        payload[setup::kRuntimePayloadHeaderSize + payload.size() / 2] ^= 0x10;
                      });
                    }},
        // The image decodes, but is not the one the builder compressed.
        DamagedCase{"ImageCrcDiffers", [] { return WithDamagedPayload(HeaderFieldMoved(kImageCrcField, 1)); }},
        DamagedCase{"StreamCutShort",
                    [] {
                      return WithDamagedPayload([](std::vector<uint8_t>& payload) {
                        payload.resize(payload.size() - 64);
                        HeaderFieldMoved(kStreamLengthField, -64)(payload);
                      });
                    }},
        DamagedCase{"StreamLongerThanThePayload",
                    [] { return WithDamagedPayload(HeaderFieldMoved(kStreamLengthField, 1)); }},
        DamagedCase{"ImageOneByteShorter", [] { return WithDamagedPayload(HeaderFieldMoved(kImageSizeField, -1)); }},
        DamagedCase{"ImageOneByteLonger", [] { return WithDamagedPayload(HeaderFieldMoved(kImageSizeField, 1)); }},
        DamagedCase{"ImageLargerThanAnyRuntime",
                    [] {
                      return WithDamagedPayload(
                          HeaderFieldMoved(kImageSizeField, static_cast<int>(setup::kMaxRuntimeImageSize)));
                    }},
        DamagedCase{"UnknownFilter",
                    [] { return WithDamagedPayload([](std::vector<uint8_t>& payload) { payload[16] = 7; }); }},
        DamagedCase{"NoRuntimeHeader",
                    [] { return WithDamagedPayload([](std::vector<uint8_t>& payload) { payload[0] = 'M'; }); }}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// One damaged byte anywhere in the compressed runtime: a silent run ends as a damaged package,
// quietly, and no runtime ever starts.
TEST(Launcher, ADamagedByteAnywhereInTheCompressedRuntimeNeverStartsIt) {
  ScratchFolder scratch;
  const std::string record = scratch.Path() + "record.txt";
  const test_support::ScopedEnvironment recordTo("STAND_IN_RECORD", record);
  const std::vector<std::string> before = test_support::TempEntries("setup-");
  const size_t payloadSize = setup::builder::CompressedRuntimePayload(RecorderImage()).size();
  constexpr size_t kPositions = 12;
  for (size_t i = 0; i < kPositions; ++i) {
    const size_t at = payloadSize * i / kPositions;
    const std::string setupFile = scratch.Path() + "setup" + std::to_string(i) + ".exe";
    ASSERT_TRUE(test_support::WriteFileBytes(
        setupFile, WithDamagedPayload([at](std::vector<uint8_t>& payload) { payload[at] ^= 0x5A; })));
    ChildProcess child = ChildProcess::Start(setupFile, "/S");
    ASSERT_TRUE(child.Started());
    EXPECT_EQ(child.WaitForExit(), static_cast<DWORD>(setup::ExitCode::PackageDamaged)) << "byte " << at;
  }
  EXPECT_EQ(test_support::NewTempEntries("setup-", before), std::vector<std::string>{});
  EXPECT_FALSE(test_support::FileExists(record)) << "a damaged runtime ran";
}

// The temporary folder as TEMP and TMP name it: missing folders on its path are created, and
// one that cannot hold the runtime ends 3 with the temporary-folder text, not as damage.
struct TempCase {
  const char* name;
  // Makes the case under `base` (ending in a backslash) and gives the folder that TEMP names.
  std::function<std::string(const std::string& base)> make;
  setup::ExitCode expected;
  // `base` is a RAM drive, made read-only once the case is made: the tests run as root, whom
  // no access right stops.
  bool readOnlyDrive = false;
};

class TempFolderTest : public testing::TestWithParam<TempCase> {};

TEST_P(TempFolderTest, EndsAsTheTableSays) {
  ScratchFolder scratch;
  const std::string setupFile = scratch.Path() + "setup.exe";
  ASSERT_TRUE(test_support::WriteFileBytes(setupFile, SetupFile(RecorderImage(), setup::kSetupMarker)));
  std::optional<test_support::SmallDrive> drive;
  if (GetParam().readOnlyDrive) {
    drive.emplace(scratch.Path(), 1024 * 1024);
    if (!drive->Ready()) GTEST_SKIP() << "no RAM file system can be mounted here (needs root)";
  }
  const std::string temp = GetParam().make(drive ? drive->Root() : scratch.Path());
  if (drive) {
    ASSERT_EQ(
        test_support::RunUnixScript(
            "mount -o remount,ro " + test_support::ShellQuoted(test_support::UnixPath(drive->Root())), scratch.Path()),
        0);
  }
  const std::string log = scratch.Path() + "run.log";
  ChildProcess child = [&] {
    const test_support::ScopedEnvironment tempVariable("TEMP", temp);
    const test_support::ScopedEnvironment tmpVariable("TMP", temp);
    const test_support::ScopedEnvironment recordTo("STAND_IN_RECORD", scratch.Path() + "record.txt");
    return ChildProcess::Start(setupFile, "/S \"/LOG=" + log + "\"");
  }();
  ASSERT_TRUE(child.Started());
  EXPECT_EQ(child.WaitForExit(), static_cast<DWORD>(GetParam().expected));
  if (GetParam().expected == setup::ExitCode::Finished) {
    EXPECT_TRUE(test_support::FolderExists(temp)) << "created with its missing parents";
    EXPECT_TRUE(test_support::FileExists(scratch.Path() + "record.txt")) << "the runtime did not run";
  } else {
    EXPECT_NE(test_support::ReadFileText(log).value_or("").find("The setup cannot create its temporary files."),
              std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, TempFolderTest,
    testing::Values(TempCase{"Missing", [](const std::string& s) { return s + "temp"; }, setup::ExitCode::Finished},
                    TempCase{"MissingWithItsParents", [](const std::string& s) { return s + "a\\b\\temp"; },
                             setup::ExitCode::Finished},
                    TempCase{"AFile",
                             [](const std::string& s) {
                               EXPECT_TRUE(test_support::WriteFileBytes(s + "temp", {'x'}));
                               return s + "temp";
                             },
                             setup::ExitCode::CheckRefused},
                    TempCase{"BelowAFile",
                             [](const std::string& s) {
                               EXPECT_TRUE(test_support::WriteFileBytes(s + "file", {'x'}));
                               return s + "file\\temp";
                             },
                             setup::ExitCode::CheckRefused},
                    TempCase{"ReadOnly",
                             [](const std::string& s) {
                               EXPECT_TRUE(CreateDirectoryA((s + "temp").c_str(), nullptr));
                               return s + "temp";
                             },
                             setup::ExitCode::CheckRefused, true}),
    [](const testing::TestParamInfo<TempCase>& info) { return std::string(info.param.name); });

}  // namespace
