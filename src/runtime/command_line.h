#pragma once
// The runtime's command line: argument 1 is the package file (or the builder's "test" start),
// options follow from argument 2 on. Parsing is pure; applying it changes the run state and
// the settings the options override.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "install/run_state.h"
#include "package/settings.h"

namespace setup {

struct CommandLine {
  bool TestStart = false;                 // argument 1 is exactly "test"
  std::string PackageFile;                // argument 1; empty when absent
  bool Silent = false;                    // "/S", or "/SP"
  bool Progress = false;                  // "/SP": silent, with a progress window
  bool Help = false;                      // "/?" or "/HELP"
  bool NoCancel = false;                  // "/NC"
  bool NoSideImage = false;               // "/NR"
  std::optional<std::string> InstallDir;  // "/P=", as typed
  std::optional<std::string> GroupName;   // "/G="
  std::string LanguageName;               // "/L="; empty means none was asked for
  // "/LOG=path", or "/LOG" alone (empty: the default file, see RunLogPath).
  std::optional<std::string> LogFile;
};

// `arguments` is the whole argument vector, element 0 being the program itself.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Where the run log goes: the "/LOG=" path as typed, or for "/LOG" alone the package's file
// name with ".log" for its extension in `tempFolder` (which ends with a backslash); nullopt
// when no log was asked for.
std::optional<std::string> RunLogPath(const CommandLine& commandLine, const std::string& tempFolder);
// The "/LOG" file without a path: named after `packageFile`, in `tempFolder`; empty (no file)
// when `tempFolder` is empty.
std::string DefaultRunLogPath(const std::string& packageFile, const std::string& tempFolder);

// Upper-cases a byte string in the code page the strings are in.
using UpperCaseFn = std::function<std::string(std::string)>;

// The shell's display name for `path` (the path up to and including one component), when it
// names the same entry; nullopt keeps the component as typed.
using DisplayNameFn = std::function<std::optional<std::string>(const std::string& path)>;

// Replaces each backslash-separated component after a leading drive ("C:") by its display
// name. Paths without a drive component are returned unchanged.
std::string NormaliseInstallDir(const std::string& value, const DisplayNameFn& displayName);

// Sets what the options ask for; options not given leave state and settings alone.
void ApplyCommandLine(const CommandLine& commandLine, RunState& run, SetupSettings& settings,
                      const DisplayNameFn& displayName);

// What else names a language than the name its package lists: its English name, its ISO
// 639-1 code and its code with the region ("pt-BR"); empty parts are not known.
struct LanguageNames {
  std::string EnglishName, IsoCode, Tag;
};
using LanguageNamesFn = std::function<LanguageNames(int32_t identifier)>;

// Matches a "/L=" value against the language list (name, identifier per record), in any letter
// case: its identifier as a decimal number, its ISO code or code with region, its listed or
// English name whole, or a part of either name, the first of these kinds that some language
// matches deciding, and the last such language winning. Without a match the name is cleared
// and the index stays 0, as if no language had been asked for, and the result is false.
bool MatchLanguageOption(RunState& run, const std::vector<std::string>& languageList, const UpperCaseFn& upper,
                         const LanguageNamesFn& namesOf);

}  // namespace setup
