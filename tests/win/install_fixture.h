#pragma once
// Shared pieces of the installation tests: a recording stand-in for the wizard, the run's
// working folder, builder-made packages loaded the way the runtime loads them, and file
// names and times read back.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/exit_code.h"
#include "base/run_end_win.h"
#include "install/install_context.h"
#include "install/installer_ui.h"
#include "install/machine_folders_win.h"
#include "package_project.h"

namespace setup::test {

class RecordingUi final : public InstallerUi {
 public:
  struct Box {
    std::string text, caption;
  };

  void SetStatus(const std::string& text) override { statuses.push_back(text); }
  void SetProgressRange(int32_t maximum) override { range = maximum; }
  int32_t ProgressMaximum() const override { return range; }
  void StepProgress() override { ++steps; }
  void ProgressToMaximum() override {
    atMaximum = true;
    stepsAtMaximum = steps;
  }
  void ProcessMessages() override { ++pumps; }
  bool ConfirmWarning(const std::string& text, const std::string& caption) override {
    warnings.push_back({text, caption});
    return answerWarning ? answerWarning() : false;
  }
  void ShowError(const std::string& text, const std::string& caption) override { errors.push_back({text, caption}); }
  void ReportFailedItems(unsigned count, const std::string& detail) override {
    failedItemReports.push_back({count, detail});
  }
  [[noreturn]] void AbortCorruptedSetup(std::string_view reason) override {
    ++aborts;
    abortReason = reason;
    EndRun(ExitCode::PackageDamaged);
  }

  std::function<bool()> answerWarning;  // no answer: Cancel
  std::vector<std::string> statuses;
  int32_t range = 0;
  int steps = 0;
  bool atMaximum = false;
  int stepsAtMaximum = -1;  // the steps made when the bar was set to its maximum
  int pumps = 0;
  std::vector<Box> warnings, errors;
  struct FailedItemReport {
    unsigned count;
    std::string detail;
  };
  std::vector<FailedItemReport> failedItemReports;
  int aborts = 0;
  std::string abortReason;
};

// Who writes a project's package: the builder, or the test tree's independent writer (which
// takes the settings, files, languages, sections, layout and front of a project without
// other lists, and writes its blocks stored).
enum class PackageWriter { Builder, Independent };

// Writes the package to `packagePath` and its continuation volumes beside it; returns how many
// continuation volumes there are.
int WritePackageFiles(const builder::PackageProject& project, const std::string& packagePath, PackageWriter writer);

// A package written from `project` into a file and read back as the runtime reads it.
// Counts the removals of the run's temporary folder that the steps run ahead of the end.
class TempFolderRemovals {
 public:
  TempFolderRemovals() {
    SetRunEndStep(RunEndStep::RemoveTempFolder, [this](ExitCode) { ++count; });
  }
  ~TempFolderRemovals() { ClearRunEndStep(RunEndStep::RemoveTempFolder); }
  TempFolderRemovals(const TempFolderRemovals&) = delete;
  TempFolderRemovals& operator=(const TempFolderRemovals&) = delete;

  int count = 0;
};

class LoadedPackage {
 public:
  // `beforeReading` may change the files the writer wrote; reading a damaged package throws
  // PackageDamaged, as the runtime's start-up would end.
  LoadedPackage(const builder::PackageProject& project, const std::string& packagePath,
                const std::function<void()>& beforeReading = {}, PackageWriter writer = PackageWriter::Builder);
  // A package written before, read as it is now.
  explicit LoadedPackage(const std::string& packagePath);

  InstallContext Context() { return InstallContext{run, package, machine, tempFolder, installDir}; }
  // Where the volume layout gathers a file's data.
  std::string CompressedTempFile() const { return tempFolder.Path + "compfile.tmp"; }

  RunState run;
  SetupPackage package;
  WindowsMachineFolders machine;
  TempWorkFolder tempFolder;  // the package's own folder, where its sections are written
  std::string installDir;
  int continuationVolumes = 0;

 private:
  void Read(const std::string& packagePath);
};

// A project with the English texts and `title` as setting 65.
builder::PackageProject ProjectWithTitle(const std::string& title);

builder::FileDefinition FileOf(std::string destination, std::vector<uint8_t> bytes, int32_t mode, int64_t time,
                               bool record = true);

// Bytes that compress poorly, so the package size follows the file sizes.
std::vector<uint8_t> NoiseBytes(size_t size, uint32_t seed);

// File names in `folder` (no subfolders), sorted.
std::vector<std::string> FilesIn(const std::string& folder);

struct FileTimes {
  int64_t creation = 0, lastAccess = 0, lastWrite = 0;
};
FileTimes TimesOf(const std::string& path);
void SetLastWriteTime(const std::string& path, int64_t time);

}  // namespace setup::test
