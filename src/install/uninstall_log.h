#pragma once
// The text of Uninstall.ini: section [f] lists the files and shortcuts the installation made,
// section [s] holds their count, the installation folder and the language index. Further
// sections, one per kind of entry (registry values, INI entries, fonts, servers, programs to
// run, deletions), hold the records the removal undoes, so that an installation over an
// earlier one can carry the earlier one's records on. Readers that know only [f] and [s]
// pass the others by.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace setup {

inline constexpr char kUninstallerName[] = "Uninstall.exe";
inline constexpr char kUninstallLogName[] = "Uninstall.ini";

struct UninstallLog {
  std::vector<std::string> Paths;  // [f], in removal order
  std::string InstallDir;          // [s] key 1, ends with a backslash
  uint8_t LanguageIndex = 0;       // [s] key 2
  // Records by section name, the fields of each as in the package's list of that kind; a
  // kind whose section the log lacks is not in the map.
  std::map<std::string, std::vector<std::vector<std::string>>, std::less<>> Lists;
};

// Every line ends with CR LF; [f] and [s] come first, exactly as readers of only those two
// expect them, then each list that holds records.
std::string FormatUninstallLog(const UninstallLog& log);

// What a log holds, read leniently: lines may end with LF alone, lines that are not a
// section header or a key=value pair are passed by, a repeated section adds to the first.
UninstallLog ParseUninstallLog(std::string_view text);

}  // namespace setup
