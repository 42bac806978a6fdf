#include "install/uninstaller_writer_win.h"

#include <windows.h>

#include <memory>

#include "base/file_system_win.h"
#include "base/stream.h"
#include "base/win_handles.h"
#include "install/destination_file_win.h"
#include "install/uninstall_log.h"
#include "install/uninstall_log_win.h"
#include "install/uninstaller_package.h"

namespace setup {
namespace {

constexpr char kTemporaryPrefix[] = "uns";

DWORD LastErrorOr(DWORD fallback) {
  const DWORD error = GetLastError();
  return error != ERROR_SUCCESS ? error : fallback;
}

// A uniquely named file beside the destinations, removed again unless moved into place.
class TemporaryBeside {
 public:
  explicit TemporaryBeside(const std::string& folder) {
    char name[MAX_PATH];
    if (GetTempFileNameA(folder.c_str(), kTemporaryPrefix, 0, name) != 0) path_ = name;
  }
  ~TemporaryBeside() {
    if (!path_.empty()) DeleteFileA(path_.c_str());
  }
  TemporaryBeside(const TemporaryBeside&) = delete;
  TemporaryBeside& operator=(const TemporaryBeside&) = delete;

  bool Created() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  bool MoveTo(const std::string& destination) {
    if (!MoveFileExA(path_.c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return false;
    path_.clear();
    return true;
  }

 private:
  std::string path_;
};

// An existing file that a move could not replace (read-only, in use) is found before either
// file of the pair is moved, so the old pair is not left half replaced.
bool CanBeReplaced(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
  if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  const UniqueHandle probe(
      CreateFileA(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return static_cast<bool>(probe);
}

bool WriteExe(const InstallContext& context, const std::string& launcherImagePath, const std::string& target,
              const MessagePump& pump) {
  const auto launcher = FileStream::Open(launcherImagePath, FileStream::Mode::Read);
  if (!launcher) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  const auto package = FileStream::Open(context.Run.PackageFile, FileStream::Mode::Read);
  const auto out = FileStream::Open(target, FileStream::Mode::Create);
  if (!package || !out) return false;
  SetLastError(ERROR_SUCCESS);
  const bool assembled = AssembleUninstaller(*out, *launcher, *package, context.Package.Trailer, pump);
  return out->Close() && assembled;
}

bool WriteLog(const std::string& text, const std::string& target) {
  const auto out = FileStream::Open(target, FileStream::Mode::Create);
  if (!out) return false;
  SetLastError(ERROR_SUCCESS);
  const bool written = out->WriteAll(text.data(), text.size());
  return out->Close() && written;
}

}  // namespace

bool WriteUninstaller(const InstallContext& context, const std::string& launcherImagePath,
                      const std::vector<std::string>& installedItems, const MessagePump& pump) {
  const std::string exePath = context.InstallDir + kUninstallerName;
  const std::string logPath = context.InstallDir + kUninstallLogName;
  auto fail = [&](DWORD fallback) {
    context.Run.Log.ItemFailed("uninstaller " + exePath, LastErrorOr(fallback));
    return false;
  };

  CreateFolderChain(context.InstallDir);
  TemporaryBeside exe(context.InstallDir), log(context.InstallDir);
  if (!exe.Created() || !log.Created()) return fail(ERROR_PATH_NOT_FOUND);
  if (!WriteExe(context, launcherImagePath, exe.Path(), pump)) return fail(ERROR_WRITE_FAULT);
  const std::string logText = FormatUninstallLog(InstallationLog(context, installedItems, logPath));
  if (!WriteLog(logText, log.Path())) return fail(ERROR_WRITE_FAULT);
  if (!CanBeReplaced(exePath) || !CanBeReplaced(logPath)) return fail(ERROR_ACCESS_DENIED);
  if (!exe.MoveTo(exePath)) return fail(ERROR_ACCESS_DENIED);
  if (!log.MoveTo(logPath)) {
    // A new uninstaller beside the old log would remove the wrong installation's files.
    const DWORD error = LastErrorOr(ERROR_ACCESS_DENIED);
    DeleteFileA(exePath.c_str());
    SetLastError(error);
    return fail(error);
  }
  context.Run.Log.Line("uninstaller written: " + exePath);
  return true;
}

}  // namespace setup
