#pragma once
// A removal that ends early (a confirmed cancel) after Uninstall.ini was deleted would leave
// an Uninstall.exe that refuses to run for want of its log. The log goes back beside it from
// the run's copy, so running the uninstaller again finishes the removal.

#include "base/run_end_win.h"
#include "install/run_state.h"

namespace setup {

// Writes the run's copy of the log under a temporary name beside the uninstaller and moves it
// into place. Nothing is written when the uninstaller is gone, and never over a log that is
// there, even one that appears meanwhile.
void RestoreUninstallLog(RunState& run);

// Marks the removal as started on construction; until Done(), every end of the process puts
// the log back before the run's temporary folder (which holds the copy) goes.
class UndoneRemovalGuard {
 public:
  explicit UndoneRemovalGuard(RunState& run);
  UndoneRemovalGuard(const UndoneRemovalGuard&) = delete;
  UndoneRemovalGuard& operator=(const UndoneRemovalGuard&) = delete;

  // Every removal step has run: an end from here on leaves nothing undone.
  void Done();

 private:
  RunState& run_;
  ScopedRunEndStep restoreAtEnd_;
};

}  // namespace setup
