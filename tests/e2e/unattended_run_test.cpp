// Runs a deployment tool can trust, watched from outside: a silent run shows no box and ends
// with the code the box would have led to; an installation folder that is no real folder, a
// volume that is not there and a changed setup stream are refused before anything is written;
// a temporary folder that fills up is a full disk; items that fail end the run with 5; every
// run has a temporary folder of its own that nothing planted can stand in for, and none is
// left.

#include <gtest/gtest.h>

#include <windows.h>
#include <sddl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/exit_code.h"
#include "base/little_endian.h"
#include "base/win_handles.h"
#include "compress/crc32.h"
#include "file_system.h"
#include "package/package_layout.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "setup_front.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace setting = setup::setting;
using setup::ExitCode;
using setup::builder::FileDefinition;
using setup::builder::PackageProject;
using test_support::HasLineStartingWith;
using test_support::Joined;
using test_support::ReadLines;
using test_support::ScratchFolder;

// Far above a normal run (well under two seconds here): a box that waits shows as a failure.
constexpr DWORD kRunLimitMs = 30000;
constexpr char kProbeName[] = "unattended-probe.txt";

DWORD Code(ExitCode code) { return static_cast<DWORD>(code); }

std::vector<uint8_t> Noise(size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

FileDefinition FileTo(const std::string& destination, std::vector<uint8_t> bytes, int32_t mode = 1) {
  FileDefinition file;
  file.bytes = std::move(bytes);
  file.destination = destination;
  file.existingFileMode = mode;
  file.fileTime = test_support::kFileTime;
  return file;
}

// One probe file into the installation folder, and `defaultFolder` as the package's default.
PackageProject ProbeProject(const std::string& defaultFolder) {
  PackageProject project;
  project.Set(setting::SetupTitle, "Unattended Test");
  project.Set(setting::DefaultInstallDir, defaultFolder);
  project.files.push_back(FileTo(std::string("@$&%04\\") + kProbeName, {'p', 'r', 'o', 'b', 'e'}));
  return project;
}

// Sorted, without "." and "..".
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA entry;
  const setup::UniqueFindHandle search(FindFirstFileA((folder + "*").c_str(), &entry));
  if (!search) return names;
  do {
    const std::string name = entry.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search.Get(), &entry));
  std::sort(names.begin(), names.end());
  return names;
}

// A package in a scratch folder, started silently from an empty folder of its own, watched
// for windows until it ends or the limit passes.
class SilentRun {
 public:
  // The runtime on a package built from `project`; `beforeStart` may change the package's
  // folder first.
  SilentRun(const PackageProject& project, const std::string& options,
            const std::function<void(const std::string& folder)>& beforeStart = {})
      : work_(scratch_.Path() + "work\\"), log_(scratch_.Path() + "run.log") {
    CreateDirectoryA(work_.c_str(), nullptr);
    package_ = scratch_.Path() + "package.exe";
    setup::builder::BuildPackageFile(project, package_);
    if (beforeStart) beforeStart(scratch_.Path());
    Start(true, options);
  }

  // Ready-made bytes: a setup file started itself, or a package given to the runtime.
  SilentRun(const std::vector<uint8_t>& bytes, bool setupFile, const std::string& options)
      : work_(scratch_.Path() + "work\\"), log_(scratch_.Path() + "run.log") {
    CreateDirectoryA(work_.c_str(), nullptr);
    package_ = scratch_.Path() + "package.exe";
    test_support::WriteFileBytes(package_, bytes);
    Start(!setupFile, options);
  }

  const std::string& Folder() const { return scratch_.Path(); }
  const std::string& Work() const { return work_; }
  std::vector<std::string> Log() const { return ReadLines(log_); }
  bool WindowSeen() const { return windowSeen_; }
  std::optional<DWORD> Code() const { return code_; }

 private:
  void Start(bool runtime, const std::string& options) {
    const std::string arguments =
        (runtime ? "\"" + package_ + "\" " : std::string()) + "/S \"/LOG=" + log_ + "\" " + options;
    test_support::ChildProcess child =
        test_support::ChildProcess::Start(runtime ? test_support::DosPath(SETUPRT_EXE) : package_, arguments, work_);
    const DWORD start = GetTickCount();
    while (!(code_ = child.WaitForExit(20)) && GetTickCount() - start < kRunLimitMs)
      windowSeen_ = windowSeen_ || test_support::ShowsAnyWindow(child.Id());
  }

  ScratchFolder scratch_{"unattended"};
  std::string work_, log_, package_;
  std::optional<DWORD> code_;
  bool windowSeen_ = false;
};

// The one letter of a drive this machine does not have.
char MissingDrive() {
  const DWORD drives = GetLogicalDrives();
  for (char letter = 'Q'; letter <= 'Y'; ++letter)
    if (!(drives & (1u << (letter - 'A')))) return letter;
  return 0;
}

TEST(UnattendedRun, ASilentRunShowsNoBoxAndEndsWithTheCodeTheBoxWouldHaveLedTo) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<SilentRun>()> run;
    ExitCode code;
    const char* logLine;
  };
  const Case cases[] = {
      {"damaged package", [] { return std::make_unique<SilentRun>(std::vector<uint8_t>(20, 0x59), false, ""); },
       ExitCode::PackageDamaged, "package refused: "},
      {"setup file cut short by one byte",
       [&] {
         PackageProject project = ProbeProject("C:\\unattended");
         project.front = test_support::SetupFront();
         ScratchFolder build("unattended build");
         setup::builder::BuildPackageFile(project, build.Path() + "setup.exe");
         std::vector<uint8_t> bytes = test_support::ReadFileBytes(build.Path() + "setup.exe").value();
         bytes.pop_back();
         return std::make_unique<SilentRun>(bytes, true, "");
       },
       ExitCode::PackageDamaged, "package refused: "},
      {"missing continuation volume",
       [] {
         PackageProject project = ProbeProject("");
         project.layout.kind = setup::builder::FileLayoutKind::Volumes;
         project.layout.volumeSize = 2000;
         project.layout.volumeNamePattern = "absent@$&%19.bin";
         project.files.push_back(FileTo("@$&%04\\big.bin", Noise(6000, 7)));
         return std::make_unique<SilentRun>(project, "/P=C:\\unattended-volume", [](const std::string& folder) {
           for (int volume = 2; volume <= 5; ++volume)
             DeleteFileA((folder + "absent" + std::to_string(volume) + ".bin").c_str());
         });
       },
       ExitCode::PackageDamaged, "package refused: continuation volume 2 is missing: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::RemoveRunTempFolders();
    const std::unique_ptr<SilentRun> run = c.run();
    ASSERT_TRUE(run->Code().has_value()) << "still running after " << kRunLimitMs << " ms: a box waits";
    EXPECT_EQ(*run->Code(), Code(c.code));
    EXPECT_FALSE(run->WindowSeen());
    EXPECT_TRUE(HasLineStartingWith(run->Log(), c.logLine)) << Joined(run->Log());
    EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
  }
  test_support::RemoveTree("C:\\unattended-volume");
}

TEST(UnattendedRun, AnInstallationFolderThatIsNoRealFolderIsRefusedBeforeAnythingIsWritten) {
  ScratchFolder places("unattended places");
  const std::string good = places.Path() + "good";
  const std::string existingFile = places.Path() + "a file";
  ASSERT_TRUE(test_support::WriteFileBytes(existingFile, {'x'}));
  const char missing = MissingDrive();
  ASSERT_NE(missing, 0);
  struct Case {
    std::string defaultFolder;
    std::string option;  // a "/P=" argument, or nothing
    ExitCode code;
    std::string probeAt;  // where the probe file lands; empty: nowhere
  };
  const Case cases[] = {
      {"", "\"/P=\"", ExitCode::CheckRefused, ""},
      {"", "/P=relative\\dir", ExitCode::CheckRefused, ""},
      {"", "\"/P=C:\\bad<>|name\"", ExitCode::CheckRefused, ""},
      {"", "/P=\\\\server\\share\\x", ExitCode::CheckRefused, ""},
      {"", "\"/P=" + existingFile + "\"", ExitCode::CheckRefused, ""},
      {"", "\"/P=" + existingFile + "\\below\"", ExitCode::CheckRefused, ""},
      {"", std::string("/P=") + missing + ":\\app", ExitCode::CheckRefused, ""},
      {"", "\"/P=" + good + "\"", ExitCode::Finished, good + "\\" + kProbeName},
      // A trailing backslash is doubled before the closing quote, so it stays in the value.
      {"", "\"/P=" + good + "\\\\\"", ExitCode::Finished, good + "\\" + kProbeName},
      // The package's own default, in a silent run.
      {"", "", ExitCode::CheckRefused, ""},
      {"relative", "", ExitCode::CheckRefused, ""},
      {"@$&%99\\app", "", ExitCode::CheckRefused, ""},  // an unknown macro code expands to nothing
      {good, "", ExitCode::Finished, good + "\\" + kProbeName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("default '" + c.defaultFolder + "', option " + c.option);
    test_support::RemoveTree(good);
    DeleteFileA((std::string("C:\\") + kProbeName).c_str());
    test_support::RemoveRunTempFolders();
    SilentRun run(ProbeProject(c.defaultFolder), c.option);
    ASSERT_TRUE(run.Code().has_value()) << "still running: a box waits";
    EXPECT_EQ(*run.Code(), Code(c.code)) << Joined(run.Log());
    EXPECT_FALSE(run.WindowSeen());
    if (c.code == ExitCode::CheckRefused) {
      EXPECT_TRUE(HasLineStartingWith(run.Log(), "refused: the installation folder ")) << Joined(run.Log());
    }
    // Nothing outside the chosen folder: not where the run stood, not beside the package,
    // not at the root of the drive.
    EXPECT_EQ(Entries(run.Work()), std::vector<std::string>{});
    EXPECT_EQ(Entries(run.Folder()), (std::vector<std::string>{"package.exe", "run.log", "work"}));
    EXPECT_FALSE(test_support::FileExists(std::string("C:\\") + kProbeName));
    EXPECT_EQ(Entries(places.Path()),
              c.probeAt.empty() ? std::vector<std::string>{"a file"} : (std::vector<std::string>{"a file", "good"}));
    if (!c.probeAt.empty()) {
      EXPECT_EQ(test_support::ReadFileText(c.probeAt), "probe");
    }
    EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
  }
}

TEST(UnattendedRun, ADestinationThatIsNotAbsoluteIsAFailedItemAndNotWritten) {
  ScratchFolder target("unattended target");
  PackageProject project = ProbeProject(target.Path() + "app");
  project.files.push_back(FileTo("@$&%99\\stray.txt", {'s'}));
  SilentRun run(project, "");
  ASSERT_TRUE(run.Code().has_value());
  EXPECT_EQ(*run.Code(), Code(ExitCode::ItemsFailed)) << Joined(run.Log());
  EXPECT_TRUE(HasLineStartingWith(run.Log(), "failed: file \\stray.txt (not an absolute path)")) << Joined(run.Log());
  EXPECT_TRUE(test_support::FileExists(target.Path() + "app\\" + kProbeName));
  EXPECT_EQ(Entries(run.Work()), std::vector<std::string>{});
  EXPECT_FALSE(test_support::FileExists("C:\\stray.txt"));
}

// A file of the installation held open without sharing by another process cannot be
// replaced: the run goes on with the next file, and ends with 5.
class HeldFile {
 public:
  explicit HeldFile(const std::string& path) {
    test_support::WriteFileBytes(path, {'o', 'l', 'd'});
    handle_.Reset(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  }
  bool Held() const { return static_cast<bool>(handle_); }

 private:
  setup::UniqueHandle handle_;
};

PackageProject HeldFileProject(const std::string& folder) {
  PackageProject project = ProbeProject(folder);
  project.files.insert(project.files.begin(), FileTo("@$&%04\\held.txt", {'n', 'e', 'w'}));
  return project;
}

TEST(UnattendedRun, ItemsThatFailEndASilentRunWithFiveAndTheLogNamesEach) {
  ScratchFolder target("unattended held");
  HeldFile held(target.Path() + "held.txt");
  ASSERT_TRUE(held.Held());
  SilentRun run(HeldFileProject(target.Path()), "");
  ASSERT_TRUE(run.Code().has_value());
  EXPECT_EQ(*run.Code(), Code(ExitCode::ItemsFailed)) << Joined(run.Log());
  EXPECT_FALSE(run.WindowSeen());
  EXPECT_TRUE(HasLineStartingWith(run.Log(), "failed: file " + target.Path() + "held.txt (Windows error "))
      << Joined(run.Log());
  EXPECT_EQ(test_support::ReadFileText(target.Path() + kProbeName), "probe") << "the run went on";
  EXPECT_EQ(run.Log().back(), "exit code 5 (finished, some items failed)");
}

// A registry key whose access list lets everyone read it and no one write it.
class ReadOnlyKey {
 public:
  static constexpr char kPath[] = "Software\\SetupRuntimeTests\\ReadOnly";
  ReadOnlyKey() {
    RegDeleteTreeA(HKEY_CURRENT_USER, kPath);
    setup::UniqueRegKey key;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.Receive(), nullptr) !=
        ERROR_SUCCESS)
      return;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KR;;;WD)", SDDL_REVISION_1, &descriptor, nullptr))
      return;
    ready_ = RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, descriptor) == ERROR_SUCCESS;
    LocalFree(descriptor);
  }
  ~ReadOnlyKey() {
    // Write access back first, so the key can go.
    setup::UniqueRegKey key;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kPath, 0, WRITE_DAC, key.Receive()) == ERROR_SUCCESS &&
        ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KA;;;WD)", SDDL_REVISION_1, &descriptor,
                                                             nullptr)) {
      RegSetKeySecurity(key.Get(), DACL_SECURITY_INFORMATION, descriptor);
      LocalFree(descriptor);
    }
    key.Reset();
    RegDeleteTreeA(HKEY_CURRENT_USER, kPath);
  }
  bool Ready() const { return ready_; }
  // Whether the system holds to the list, so the test shows what it means to.
  bool Refuses() const {
    setup::UniqueRegKey key;
    return RegOpenKeyExA(HKEY_CURRENT_USER, kPath, 0, KEY_SET_VALUE, key.Receive()) != ERROR_SUCCESS;
  }

 private:
  bool ready_ = false;
};

// The INI file is held open without sharing: its read-only attribute alone would not stop a
// run as root, which Wine lets write to any file.
TEST(UnattendedRun, AReadOnlyRegistryKeyAndAnIniFileThatCannotBeWrittenAreFailedItemsTheRunGoesOnPast) {
  ScratchFolder target("unattended read-only");
  const std::string ini = target.Path() + "settings.ini";
  HeldFile heldIni(ini);
  ASSERT_TRUE(heldIni.Held());
  ReadOnlyKey key;
  ASSERT_TRUE(key.Ready());
  ASSERT_TRUE(key.Refuses()) << "the key's access list is not held to";
  PackageProject project = ProbeProject(target.Path() + "app");
  project.List(setup::builder::ListId::IniEntries) = {setup::builder::Record{ini, "s", "k", "v", "1", "0"}};
  project.List(setup::builder::ListId::RegistryEntries) = {
      setup::builder::Record{"1", ReadOnlyKey::kPath, "value", "data", "0", "1", "0"}};

  SilentRun run(project, "");
  ASSERT_TRUE(run.Code().has_value());
  EXPECT_EQ(*run.Code(), Code(ExitCode::ItemsFailed)) << Joined(run.Log());
  EXPECT_TRUE(HasLineStartingWith(run.Log(), "failed: INI entry " + ini + " [s] k")) << Joined(run.Log());
  EXPECT_TRUE(HasLineStartingWith(
      run.Log(), std::string("failed: registry value HKEY_CURRENT_USER\\") + ReadOnlyKey::kPath + " [value]"))
      << Joined(run.Log());
  EXPECT_EQ(test_support::ReadFileText(target.Path() + "app\\" + kProbeName), "probe") << "the run went on";
}

TEST(UnattendedRun, AnInteractiveRunSaysHowManyItemsFailedAndWhereTheLogIsBeforeTheNextPage) {
  ScratchFolder target("unattended held");
  HeldFile held(target.Path() + "held.txt");
  ASSERT_TRUE(held.Held());
  // No "/LOG": the log kept in memory is written out for the box, named after the package.
  const std::string defaultLog = test_support::TempFolder() + "package.log";
  DeleteFileA(defaultLog.c_str());
  PackageProject project = HeldFileProject(target.Path());
  project.Set(setting::ShowFinishPage, "1");
  test_support::WizardRun run(std::move(project), "\"/P=" + target.Path() + "\\\"");

  HWND box = test_support::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr);
  const std::string text = test_support::MessageBoxText(box);
  test_support::SaveScreenshot(box, "unattended-failed-items");
  EXPECT_NE(text.find("1 item could not be installed."), std::string::npos) << text;
  EXPECT_NE(text.find(defaultLog), std::string::npos) << text;
  EXPECT_TRUE(HasLineStartingWith(ReadLines(defaultLog), "failed: file " + target.Path() + "held.txt"))
      << Joined(ReadLines(defaultLog));
  HWND wizard = test_support::WaitForWizard(run.Pid());
  ASSERT_NE(wizard, nullptr);
  EXPECT_EQ(test_support::VisiblePanel(wizard), setup::ui::id::InstallPanel) << "the box comes before the finish page";
  test_support::PressOk(box);
  ASSERT_TRUE(test_support::WaitForPanel(wizard, setup::ui::id::WelcomePanel)) << "the finish page shares its panel";
  test_support::Click(test_support::ControlOf(wizard, setup::ui::id::NextButton));
  EXPECT_EQ(run.Child().WaitForExit(), Code(ExitCode::ItemsFailed));
  EXPECT_EQ(ReadLines(defaultLog).back(), "exit code 5 (finished, some items failed)");
  DeleteFileA(defaultLog.c_str());
}

// Volume-layout packages gather each file's data in a temporary file: two runs sharing one
// folder would overwrite each other's.
PackageProject VolumeProject(const std::string& folder, uint32_t seed) {
  PackageProject project = ProbeProject(folder);
  project.layout.kind = setup::builder::FileLayoutKind::Volumes;
  project.layout.volumeSize = 1u << 20;
  project.layout.volumeNamePattern = "disk@$&%19.bin";
  for (int i = 0; i < 4; ++i)
    project.files.push_back(FileTo("@$&%04\\part" + std::to_string(i) + ".bin", Noise(1500000, seed + i)));
  return project;
}

TEST(UnattendedRun, TwoSetupsStartedAtOnceEachCompleteWithTheirOwnTemporaryFolder) {
  ScratchFolder targets("unattended twins");
  std::vector<std::unique_ptr<SilentRun>> runs(2);
  std::vector<std::thread> starters;
  for (int i = 0; i < 2; ++i) {
    starters.emplace_back([&, i] {
      runs[i] = std::make_unique<SilentRun>(VolumeProject(targets.Path() + "app" + std::to_string(i), 100 * i), "");
    });
  }
  for (std::thread& starter : starters) starter.join();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(runs[i]->Code().has_value());
    EXPECT_EQ(*runs[i]->Code(), Code(ExitCode::Finished)) << Joined(runs[i]->Log());
    for (int part = 0; part < 4; ++part)
      EXPECT_EQ(test_support::ReadFileBytes(targets.Path() + "app" + std::to_string(i) + "\\part" +
                                            std::to_string(part) + ".bin"),
                Noise(1500000, 100 * i + part))
          << part;
  }
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
}

TEST(UnattendedRun, APlantedFixedNameIsNeitherUsedNorEmptied) {
  const std::string planted = test_support::TempFolder() + "$inst";
  // A link goes as a link (never through it), a file as a file, a folder with its files.
  const auto removePlanted = [&] {
    RemoveDirectoryA(planted.c_str());
    DeleteFileA(planted.c_str());
    test_support::RemoveTree(planted);
  };
  ScratchFolder elsewhere("unattended canary");
  const std::vector<uint8_t> canary{'c', 'a', 'n', 'a', 'r', 'y'};
  ASSERT_TRUE(test_support::WriteFileBytes(elsewhere.Path() + "compfile.tmp", canary));
  ASSERT_TRUE(test_support::WriteFileBytes(elsewhere.Path() + "0.tmp", canary));
  struct Case {
    const char* name;
    std::function<bool()> plant;
    std::string canaryFile;
  };
  const Case cases[] = {
      {"folder",
       [&] {
         return CreateDirectoryA(planted.c_str(), nullptr) && test_support::WriteFileBytes(planted + "\\0.tmp", canary);
       },
       planted + "\\0.tmp"},
      {"file", [&] { return test_support::WriteFileBytes(planted, canary); }, planted},
      {"link to another folder",
       [&] {
         return CreateSymbolicLinkA(planted.c_str(), elsewhere.Path().c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY) != FALSE;
       },
       elsewhere.Path() + "compfile.tmp"},
  };
  ScratchFolder targets("unattended planted");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    removePlanted();
    ASSERT_TRUE(c.plant());
    PackageProject project = VolumeProject(targets.Path() + c.name, 7);
    project.Set(setting::ShowLicensePage, "1");  // a document in the temporary folder too
    SilentRun run(project, "");
    ASSERT_TRUE(run.Code().has_value());
    EXPECT_EQ(*run.Code(), Code(ExitCode::Finished)) << Joined(run.Log());
    EXPECT_EQ(test_support::ReadFileBytes(c.canaryFile), canary);
    EXPECT_EQ(test_support::ReadFileBytes(targets.Path() + c.name + "\\part3.bin"), Noise(1500000, 10));
    EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
  }
  EXPECT_EQ(test_support::ReadFileBytes(elsewhere.Path() + "0.tmp"), canary);
  removePlanted();
}

// Wine takes a process's display from the Unix environment it starts in, which a Windows
// parent cannot set for its child: the runs are started from a shell with a display that is
// not there. A silent run draws nothing, so it needs no desktop (deployment tools start setups
// where none is drawn); a run that shows its windows cannot go on without one.
TEST(UnattendedRun, WithoutADesktopASilentRunFinishesAndARunThatShowsWindowsEndsWithThree) {
  ScratchFolder scratch("unattended no display");
  const std::string app = scratch.Path() + "app", package = scratch.Path() + "package.exe";
  PackageProject project = ProbeProject(app);
  project.Set(setting::CreateUninstaller, "1");
  project.front = test_support::SetupFront();  // a setup.exe, whose launcher assembles Uninstall.exe
  setup::builder::BuildPackageFile(project, package);
  const std::string log = scratch.Path() + "run.log";
  const auto runWithoutDisplay = [&](const std::string& program, const std::string& arguments) {
    DeleteFileA(log.c_str());
    return test_support::RunUnixScript("DISPLAY=:4242 wine " + test_support::ShellQuoted(program) + " " + arguments +
                                           " " + test_support::ShellQuoted("/LOG=" + log) + " >/dev/null 2>&1",
                                       scratch.Path(), kRunLimitMs);
  };
  test_support::RemoveRunTempFolders();

  // An interactive run, and a silent one that shows its progress window.
  for (const char* showing : {"", "/SP"}) {
    SCOPED_TRACE(showing);
    const std::optional<int> code = runWithoutDisplay(package, showing);
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, static_cast<int>(ExitCode::CheckRefused)) << Joined(ReadLines(log));
    EXPECT_TRUE(HasLineStartingWith(ReadLines(log), "refused: the windows cannot be created"))
        << Joined(ReadLines(log));
    EXPECT_FALSE(test_support::FileExists(app + "\\" + kProbeName));
    EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
  }

  std::optional<int> code = runWithoutDisplay(package, "/S");
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, static_cast<int>(ExitCode::Finished)) << Joined(ReadLines(log));
  EXPECT_EQ(test_support::ReadFileText(app + "\\" + kProbeName), "probe");
  ASSERT_TRUE(test_support::FileExists(app + "\\Uninstall.exe"));

  code = runWithoutDisplay(app + "\\Uninstall.exe", "/S");
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, static_cast<int>(ExitCode::Finished)) << Joined(ReadLines(log));
  // The runtime deletes Uninstall.exe and the folder once its launcher has ended.
  EXPECT_TRUE(test_support::WaitFor([&] { return !test_support::FolderExists(app); })) << Joined(ReadLines(log));
  EXPECT_TRUE(HasLineStartingWith(ReadLines(log), "exit code 0")) << Joined(ReadLines(log));
  EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
}

// Stored noise of 3 x 3000 bytes over volumes of 4000: the package and two continuation volumes.
PackageProject ThreeVolumeProject(const std::string& folder) {
  PackageProject project = ProbeProject(folder);
  project.layout.kind = setup::builder::FileLayoutKind::Volumes;
  project.layout.volumeSize = 4000;
  project.layout.volumeNamePattern = "part@$&%19.bin";
  project.fileDataCompression.compressed = false;
  project.setupStreamCompression.compressed = false;
  for (int i = 0; i < 3; ++i)
    project.files.push_back(FileTo("@$&%04\\noise" + std::to_string(i) + ".bin", Noise(3000, 20 + i)));
  return project;
}

// A file's destination changed in the stored setup stream, and the CRC of the chunk that holds
// it made to match, so that the block reader accepts the stream.
void ChangeStoredDestination(const std::string& package, const std::string& from, const std::string& to) {
  std::vector<uint8_t> bytes = test_support::ReadFileBytes(package).value();
  uint8_t raw[setup::kTrailerSize];
  std::copy(bytes.end() - setup::kTrailerSize, bytes.end(), raw);
  const setup::PackageTrailer t = setup::DecodeTrailer(raw);
  const auto begin = bytes.begin() + t.StreamOffset, end = begin + t.StreamLength;
  const auto found = std::search(begin, end, from.begin(), from.end());
  ASSERT_NE(found, end);
  std::copy(to.begin(), to.end(), found);
  constexpr size_t kHeader = 9, kFrame = 4 + 4096;
  const size_t chunk = static_cast<size_t>(found - begin - kHeader) / kFrame;
  const size_t at = static_cast<size_t>(t.StreamOffset) + kHeader + chunk * kFrame;
  const size_t payload = std::min<size_t>(static_cast<size_t>(t.StreamLength) - kHeader - chunk * kFrame - 4, 4096);
  setup::WriteLittleEndian(bytes.data() + at, setup::Crc32(bytes.data() + at + 4, payload));
  ASSERT_TRUE(test_support::WriteFileBytes(package, bytes));
}

TEST(UnattendedRun, AnIncompleteOrChangedPackageIsRefusedBeforeAnythingIsWritten) {
  ScratchFolder targets("unattended refused");
  struct Case {
    const char* name;
    std::function<void(const std::string& folder)> change;
    const char* logLine;
  };
  const Case cases[] = {
      {"the last of three volumes missing",
       [](const std::string& folder) { ASSERT_TRUE(DeleteFileA((folder + "part3.bin").c_str())); },
       "package refused: continuation volume 3 is missing: "},
      {"the setup stream changed, its chunk CRC recomputed",
       [](const std::string& folder) { ChangeStoredDestination(folder + "package.exe", "noise1.bin", "moved1.bin"); },
       "package refused: setup stream differs from the integrity record"},
  };
  {
    SCOPED_TRACE("as built");
    SilentRun run(ThreeVolumeProject(targets.Path() + "built"), "");
    ASSERT_TRUE(run.Code().has_value());
    EXPECT_EQ(*run.Code(), Code(ExitCode::Finished)) << Joined(run.Log());
    EXPECT_EQ(Entries(targets.Path() + "built\\"),
              (std::vector<std::string>{"noise0.bin", "noise1.bin", "noise2.bin", kProbeName}));
    EXPECT_EQ(Entries(run.Folder()),
              (std::vector<std::string>{"package.exe", "part2.bin", "part3.bin", "run.log", "work"}));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::RemoveRunTempFolders();
    const std::string folder = targets.Path() + "app";
    SilentRun run(ThreeVolumeProject(folder), "", c.change);
    ASSERT_TRUE(run.Code().has_value()) << "still running: a box waits";
    EXPECT_EQ(*run.Code(), Code(ExitCode::PackageDamaged)) << Joined(run.Log());
    EXPECT_TRUE(HasLineStartingWith(run.Log(), c.logLine)) << Joined(run.Log());
    EXPECT_FALSE(test_support::FolderExists(folder)) << "nothing written";
    EXPECT_EQ(Entries(run.Work()), std::vector<std::string>{});
    EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
  }
}

// A file of 60 KB of stored noise over two volumes of 40 KB: gathered in the temporary folder.
PackageProject SpanningFileProject(const std::string& folder) {
  PackageProject project = ProbeProject(folder);
  project.layout.kind = setup::builder::FileLayoutKind::Volumes;
  project.layout.volumeSize = 40000;
  project.layout.volumeNamePattern = "span@$&%19.bin";
  project.fileDataCompression.compressed = false;
  project.files.push_back(FileTo("@$&%04\\spanning.bin", Noise(60000, 31)));
  return project;
}

// The temporary folder on a drive too small for the gathered file: a full disk, exit 3 with
// the not-enough-space message for that drive, not a damaged package; nothing is left on the
// drive.
TEST(UnattendedRun, ATemporaryFolderThatFillsUpWhileAFileIsGatheredIsAFullDisk) {
  ScratchFolder scratch("unattended full temp");
  test_support::SmallDrive drive(scratch.Path(), 32 * 1024);
  if (!drive.Ready()) GTEST_SKIP() << "no RAM file system can be mounted here (needs root)";
  const std::string temp = drive.Root() + "temp";
  ASSERT_TRUE(CreateDirectoryA(temp.c_str(), nullptr));
  // Only the run's: the builder keeps its own scratch files in the temporary folder.
  std::optional<test_support::ScopedEnvironment> tempVariable, tmpVariable;
  const std::string folder = scratch.Path() + "app";
  SilentRun run(SpanningFileProject(folder), "", [&](const std::string&) {
    tempVariable.emplace("TEMP", temp);
    tmpVariable.emplace("TMP", temp);
  });
  ASSERT_TRUE(run.Code().has_value()) << "still running: a box waits";
  EXPECT_EQ(*run.Code(), Code(ExitCode::CheckRefused)) << Joined(run.Log());
  EXPECT_TRUE(HasLineStartingWith(
      run.Log(),
      "message not shown (silent run): Not Enough Disk Space: There is not enough free disk space on drive " +
          std::string(1, drive.Letter()) + ":."))
      << Joined(run.Log());
  EXPECT_FALSE(HasLineStartingWith(run.Log(), "package refused")) << Joined(run.Log());
  EXPECT_FALSE(test_support::FileExists(folder + "\\spanning.bin"));
  EXPECT_EQ(Entries(temp + "\\"), std::vector<std::string>{}) << "the run's temporary folder is removed";
}

}  // namespace
