#include "runtime/uninstall_log_copy_win.h"

#include <windows.h>

#include "base/path_parts.h"
#include "install/uninstall_log.h"
#include "package/file_names.h"

namespace setup {
namespace {

constexpr int kUninstallLogCopyNumber = 11;

}  // namespace

std::string CopyUninstallLog(const std::string& packageFile, const TempWorkFolder& folder) {
  const std::string copy = folder.Path + NumberedTempFileName(kUninstallLogCopyNumber);
  const std::string log = FolderPart(packageFile) + kUninstallLogName;
  DeleteFileA(copy.c_str());
  CopyFileA(log.c_str(), copy.c_str(), FALSE);
  return copy;
}

}  // namespace setup
