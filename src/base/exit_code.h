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

// Every exit code as the runtime's /? text states it, and what a package manager tells the
// user when setup.exe ends with it (winget's ReturnResponse): none for success and for the
// uninstaller's own code. The builder's winget manifest and the runtime's help both read it.
struct ExitCodeMeaning {
  ExitCode code;
  const char* meaning;
  const char* packageManagerResponse;
};

inline constexpr ExitCodeMeaning kExitCodeMeanings[] = {
    {ExitCode::Finished, "finished", nullptr},
    {ExitCode::Cancelled, "cancelled by the user", "cancelledByUser"},
    {ExitCode::PackageDamaged, "damaged or incomplete package (silent: a volume missing)", "contactSupport"},
    {ExitCode::CheckRefused, "refused (a pre-install check, an unusable or full folder)", "systemNotSupported"},
    {ExitCode::MissingUninstallLog, "uninstaller started without its log", nullptr},
    {ExitCode::ItemsFailed, "finished, but some items could not be done", "contactSupport"},
    {ExitCode::RuntimeEndedUnexpectedly, "ended unexpectedly (killed, crashed): run it again", "contactSupport"},
    {ExitCode::RestartNeeded, "finished; a restart is needed to complete it (silent runs)", "rebootRequiredToFinish"},
};

}  // namespace setup
