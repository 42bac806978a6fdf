#include "runtime/uninstall_log_copy_win.h"

#include <windows.h>

namespace setup {
namespace {

constexpr char kUninstallLogName[] = "Uninstall.ini";
constexpr int kUninstallLogCopyNumber = 11;

// The folder part of a path, with its separator; empty for a bare file name.
std::string FolderOf(const std::string& path) {
  const size_t separator = path.find_last_of("\\/:");
  return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

}  // namespace

std::string CopyUninstallLog(const std::string& packageFile, const TempWorkFolder& folder) {
  const std::string copy = folder.FilePath(kUninstallLogCopyNumber);
  const std::string log = FolderOf(packageFile) + kUninstallLogName;
  DeleteFileA(copy.c_str());
  CopyFileA(log.c_str(), copy.c_str(), FALSE);
  return copy;
}

}  // namespace setup
