#pragma once
// What the installation steps report to and ask of the run around them. The wizard implements
// it over its installing page, a silent run over the run log; the steps never see a window and
// never decide what comes after the installation.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/exit_code.h"

namespace setup {

// What every step reports: the status line, the bar and the message pump. The removal's
// programs report here too.
class InstallProgress {
 public:
  virtual ~InstallProgress() = default;

  virtual void SetStatus(const std::string& text) = 0;
  // The bar runs from 0 to `maximum`.
  virtual void SetProgressRange(int32_t maximum) = 0;
  virtual int32_t ProgressMaximum() const = 0;
  virtual void StepProgress() = 0;
  virtual void ProgressToMaximum() = 0;
  // Lets pending window messages run.
  virtual void ProcessMessages() = 0;
};

// What the installation needs besides: the user asked or told, and the early ends.
class InstallerUi : public InstallProgress {
 public:
  // A warning with OK and Cancel: true for OK. A silent run cannot be asked: Cancel.
  virtual bool ConfirmWarning(const std::string& text, const std::string& caption) = 0;
  virtual void ShowError(const std::string& text, const std::string& caption) = 0;

  // Items of the installation could not be done: the run log is kept in a file, and the user
  // is told how many failed and where that file is, after `detail` when there is one.
  virtual void ReportFailedItems(unsigned count, const std::string& detail) = 0;

  // Ends the run as a damaged package (EndRun); `reason` says what was found damaged, for
  // the run log.
  [[noreturn]] virtual void AbortCorruptedSetup(std::string_view reason) = 0;
};

// An InstallerUi whose progress another object shows (the wizard's page, the progress window,
// or a silent run's stand-in for none): the questions are its own.
class InstallerUiOverProgress : public InstallerUi {
 public:
  void SetStatus(const std::string& text) final { Progress().SetStatus(text); }
  void SetProgressRange(int32_t maximum) final { Progress().SetProgressRange(maximum); }
  int32_t ProgressMaximum() const final { return Progress().ProgressMaximum(); }
  void StepProgress() final { Progress().StepProgress(); }
  void ProgressToMaximum() final { Progress().ProgressToMaximum(); }
  void ProcessMessages() final { Progress().ProcessMessages(); }

 protected:
  virtual InstallProgress& Progress() const = 0;
};

// One step of the progress bar; short installations wait a little at each step so the bar
// is seen moving.
void ProgressStep(InstallProgress& progress);

// The text that tells of failed items; `logFile` is empty when the run log could not be kept.
std::string FailedItemsText(unsigned count, const std::string& detail, const std::string& logFile);
// "N items could not be <done>." and where the run log lists them.
std::string ItemsNotDoneText(unsigned count, const std::string& done, const std::string& logFile);

}  // namespace setup
