/*
 * Deletes the old copy, then copies the log. The path comes back even when copying failed, so the
 * caller has to test whether the file exists.
 */
#include "runtime/uninstall_log_copy_win.h"

#include <windows.h>

#include "base/path_parts.h"

namespace setup {
namespace {

constexpr char kUninstallLogName[] = "Uninstall.ini";
constexpr int kUninstallLogCopyNumber = 11;

}  // namespace

std::string CopyUninstallLog(const std::string& packageFile, const TempWorkFolder& folder) {
  const std::string copy = folder.FilePath(kUninstallLogCopyNumber);
  const std::string log = FolderPart(packageFile) + kUninstallLogName;
  DeleteFileA(copy.c_str());
  CopyFileA(log.c_str(), copy.c_str(), FALSE);
  return copy;
}

}  // namespace setup
