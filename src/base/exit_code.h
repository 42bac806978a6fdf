#pragma once
// The exit codes of the runtime and the launcher: how a caller (the launcher, a script, a
// test) learns how a run ended.

namespace setup {

enum class ExitCode : unsigned {
  Finished = 0,             // installed, removed, or the builder's test start
  Cancelled = 1,            // confirmed cancel, cancelled language dialog, refused volume
  PackageDamaged = 2,       // damaged or unreadable package
  CheckRefused = 3,         // a pre-install check refused the machine
  MissingUninstallLog = 4,  // uninstaller started without its uninstall log
  ItemsFailed = 5,          // finished, but some items could not be done (the run log names them)
  // Set by the launcher only: the runtime ended without reporting its result (killed, crashed).
  RuntimeEndedUnexpectedly = 6,
  RestartNeeded = 3010,  // a silent setup finished and the package asks for a restart
};

}  // namespace setup
