#pragma once
// The package's lists that Uninstall.ini records beside its files, so that the removal of an
// installation over an earlier one also undoes what only the earlier one made: which records
// of which list the removal undoes, how two records are found to be the same, and how the
// removal takes a logged list in place of its package's.

#include <functional>
#include <string>

#include "install/uninstall_log.h"
#include "package/package.h"

namespace setup {

using TextFn = std::function<std::string(const std::string&)>;

// The records of `tables` that the removal undoes, each field through `expand`, by section.
std::map<std::string, std::vector<std::vector<std::string>>, std::less<>> ListsToLog(const PackageTables& tables,
                                                                                     const TextFn& expand);

// The new log's paths and records first, then those of the earlier log that it does not hold,
// each item once: paths (and path fields) are compared by `pathKey`, other fields without
// regard to ASCII letter case. Folder and language are the new log's.
UninstallLog MergeUninstallLogs(const UninstallLog& newer, const UninstallLog& earlier, const TextFn& pathKey);

// Each list the log holds replaces the package's list of that kind (and its count settings),
// so the removal undoes what the log names; a kind the log lacks keeps the package's list.
void UseLoggedLists(const UninstallLog& log, PackageTables& tables);

}  // namespace setup
