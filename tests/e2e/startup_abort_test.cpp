// How the runtime ends before any wizard: the corrupted-setup abort for every way argument 1
// can fail to be a package, and the builder's "test" start.

#include <gtest/gtest.h>

#include <functional>

#include "base/exit_code.h"
#include "corrupted_setup_box.h"
#include "file_system.h"
#include "package/package_layout.h"
#include "process_helpers.h"
#include "scratch_folder.h"

namespace {

using test_support::ChildProcess;
using test_support::ScratchFolder;

// The path is converted once, on the first call, and later calls return a reference to the same
// static string, so callers may keep it for the whole run.
const std::string& Runtime() {
  static const std::string path = test_support::DosPath(SETUPRT_EXE);
  return path;
}

// The fixed name older runs used: whatever stands there belongs to someone else.
std::string PlantedInstFolder() { return test_support::TempFolder() + "$inst"; }

// Clears what earlier runs left, then plants two three-byte files that the abort test compares
// afterwards. It returns void because the ASSERT macros leave a function with a plain return.
void PlantOldStyleTempFiles() {
  test_support::RemoveRunTempFolders();
  test_support::RemoveTree(PlantedInstFolder());
  // CreateDirectoryA fails on a folder that already exists, so the old tree has to go first.
  ASSERT_TRUE(CreateDirectoryA(PlantedInstFolder().c_str(), nullptr));
  for (const char* name : {"\\0.tmp", "\\12.tmp"})
    ASSERT_TRUE(test_support::WriteFileBytes(PlantedInstFolder() + name, {1, 2, 3}));
}

// The encoded trailer follows the filler directly, so bodySize is also the offset at which it
// starts: PackageBytes(100, trailer) has filler in bytes 0 to 99 and the trailer from byte 100 to
// the end.
std::vector<uint8_t> PackageBytes(size_t bodySize, const setup::PackageTrailer& trailer) {
  std::vector<uint8_t> bytes(bodySize, 0x5A);
  const auto encoded = setup::EncodeTrailer(trailer);
  bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  return bytes;
}

// Writes `bytes` as "package.exe" in the folder and returns the quoted path.
std::string WritePackage(const ScratchFolder& folder, const std::vector<uint8_t>& bytes) {
  const std::string path = folder.Path() + "package.exe";
  // EXPECT rather than ASSERT, because a function that returns a value cannot use the fatal
  // macros.
  EXPECT_TRUE(test_support::WriteFileBytes(path, bytes));
  return "\"" + path + "\"";
}

// The cases are built when the tests are registered, before a scratch folder exists, so the
// arguments come from a function that the running test calls with its own folder.
struct AbortCase {
  const char* name;
  // Prepares the scratch folder (the child's current folder) and returns the arguments.
  std::function<std::string(const ScratchFolder&)> arguments;
};

class CorruptedSetupTest : public testing::TestWithParam<AbortCase> {};

TEST_P(CorruptedSetupTest, ShowsTheErrorBoxEndsWithCodeTwoAndRemovesTheTempFolder) {
  ScratchFolder scratch;
  PlantOldStyleTempFiles();
  // This call also writes the package file in the cases that need one, so it has to come before
  // the child starts.
  const std::string arguments = GetParam().arguments(scratch);

  ChildProcess child = ChildProcess::Start(Runtime(), arguments, scratch.Path());
  ASSERT_TRUE(child.Started());
  // The open box keeps the child running, so it is answered before the wait for the exit code.
  ASSERT_NO_FATAL_FAILURE(test_support::AnswerCorruptedSetupBox(child.Id()));

  EXPECT_EQ(child.WaitForExit(), static_cast<DWORD>(setup::ExitCode::PackageDamaged));
  // Run folders were cleared before the start, so a name listed here was left by this run;
  // comparing with an empty vector prints those names on failure.
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
  for (const char* name : {"\\0.tmp", "\\12.tmp"})
    EXPECT_EQ(test_support::ReadFileBytes(PlantedInstFolder() + name), (std::vector<uint8_t>{1, 2, 3})) << name;
  test_support::RemoveTree(PlantedInstFolder());
}

// Sets only the marker and leaves the other fields at their defaults; each case then changes just
// the fields it is about.
setup::PackageTrailer SetupTrailer() {
  setup::PackageTrailer trailer;
  trailer.Marker = setup::kSetupMarker;
  return trailer;
}

INSTANTIATE_TEST_SUITE_P(
    ArgumentOne, CorruptedSetupTest,
    testing::Values(AbortCase{"NoArgument", [](const ScratchFolder&) { return std::string(); }},
                    AbortCase{"MissingFile", [](const ScratchFolder& s) { return "\"" + s.Path() + "absent.exe\""; }},
                    // Only the exact lower-case word is the builder's test start; this is a file name.
                    AbortCase{"TestInCapitals", [](const ScratchFolder&) { return std::string("TEST"); }},
                    AbortCase{"Folder", [](const ScratchFolder& s) { return "\"" + s.Path() + "\""; }},
                    AbortCase{"ShorterThanTrailer",
                              [](const ScratchFolder& s) { return WritePackage(s, std::vector<uint8_t>(20, 0x59)); }},
                    AbortCase{"BadMarker",
                              [](const ScratchFolder& s) {
                                setup::PackageTrailer trailer = SetupTrailer();
                                trailer.Marker = 0x58;
                                return WritePackage(s, PackageBytes(100, trailer));
                              }},
                    AbortCase{"SetupStreamBeyondEnd",
                              [](const ScratchFolder& s) {
                                setup::PackageTrailer trailer = SetupTrailer();
                                trailer.StreamOffset = 90;
                                // Starting at 90, the stream would end at 4090, although the body
                                // is only 100 bytes long.
                                trailer.StreamLength = 4000;
                                return WritePackage(s, PackageBytes(100, trailer));
                              }},
                    AbortCase{"SetupStreamNotABlock",
                              [](const ScratchFolder& s) {
                                setup::PackageTrailer trailer = SetupTrailer();
                                trailer.SectionCount = 1;
                                // The length matches the 100 filler bytes, so this case turns on
                                // their content, a run of 0x5A, and not on a length that is too
                                // large.
                                trailer.StreamLength = 100;
                                return WritePackage(s, PackageBytes(100, trailer));
                              }}),
    [](const testing::TestParamInfo<AbortCase>& info) { return std::string(info.param.name); });

TEST(BuilderTestStart, StartsQuenfoldOneFolderUpAndEndsWithCodeZero) {
  ScratchFolder scratch;
  const std::string work = scratch.Path() + "work";
  ASSERT_TRUE(CreateDirectoryA(work.c_str(), nullptr));
  ASSERT_TRUE(CopyFileA(test_support::DosPath(STAND_IN_QUENFOLD_EXE).c_str(), (scratch.Path() + "quenfold.exe").c_str(),
                        FALSE));
  test_support::RemoveRunTempFolders();

  ChildProcess child = ChildProcess::Start(Runtime(), "test /S", work);
  ASSERT_TRUE(child.Started());
  EXPECT_EQ(child.WaitForExit(), static_cast<DWORD>(setup::ExitCode::Finished));

  // The runtime does not wait for the builder, so give it time to leave its record.
  const std::string record = scratch.Path() + "quenfold.ran";
  // Up to 300 checks 100 ms apart, about 30 seconds, ending as soon as the record exists.
  for (int i = 0; i < 300 && !test_support::FileExists(record); ++i) Sleep(100);
  const std::optional<std::string> startedIn = test_support::ReadFileText(record);
  ASSERT_TRUE(startedIn.has_value()) << "quenfold.exe did not run";
  // Windows paths ignore case, so the folder may be recorded in another spelling than the one
  // passed to the child.
  EXPECT_EQ(lstrcmpiA(startedIn->c_str(), work.c_str()), 0) << *startedIn;
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
}

}  // namespace
