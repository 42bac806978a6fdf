#include "install/uninstaller_writer_win.h"

#include <windows.h>

#include <memory>

#include "base/file_system_win.h"
#include "base/stream.h"
#include "base/win_handles.h"
#include "install/handle_write_stream_win.h"
#include "install/staged_file_win.h"
#include "install/uninstall_log.h"
#include "install/uninstall_log_win.h"
#include "install/uninstaller_package.h"

namespace setup {
namespace {

DWORD LastErrorOr(DWORD fallback) {
  const DWORD error = GetLastError();
  return error != ERROR_SUCCESS ? error : fallback;
}

// A staged file beside the destinations (install/staged_file_win.h), kept only to be moved
// into place; until then a kill or a failure leaves nothing of it.
class StagedBeside {
 public:
  explicit StagedBeside(const std::string& folder) : file_(PendingFile::Staged(folder)) {}
  ~StagedBeside() {
    if (kept_) DeleteFileA(file_.Path().c_str());
  }
  StagedBeside(const StagedBeside&) = delete;
  StagedBeside& operator=(const StagedBeside&) = delete;

  bool Created() const { return file_.Created(); }
  HANDLE Handle() const { return file_.Handle(); }
  bool Keep() { return kept_ = file_.Keep(); }
  bool MoveTo(const std::string& destination) {
    if (!MoveFileExA(file_.Path().c_str(), destination.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return false;
    kept_ = false;
    return true;
  }

 private:
  PendingFile file_;
  bool kept_ = false;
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

bool WriteExe(const InstallContext& context, const std::string& launcherImagePath, HANDLE target,
              const MessagePump& pump) {
  const auto launcher = FileStream::Open(launcherImagePath, FileStream::Mode::Read);
  if (!launcher) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return false;
  }
  const auto package = FileStream::Open(context.Run.PackageFile, FileStream::Mode::Read);
  if (!package) return false;
  HandleWriteStream out(target);
  SetLastError(ERROR_SUCCESS);
  return AssembleUninstaller(out, *launcher, *package, context.Package.Trailer, pump) && out.Ok();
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
  // What a killed run may have left between keeping a staged file and moving it.
  RemoveStaleStagedFiles(context.InstallDir);
  StagedBeside exe(context.InstallDir), log(context.InstallDir);
  if (!exe.Created() || !log.Created()) return fail(ERROR_PATH_NOT_FOUND);
  if (!WriteExe(context, launcherImagePath, exe.Handle(), pump)) return fail(ERROR_WRITE_FAULT);
  const std::string logText = FormatUninstallLog(InstallationLog(context, installedItems, logPath));
  SetLastError(ERROR_SUCCESS);
  if (!WriteAllToHandle(log.Handle(), logText.data(), logText.size())) return fail(ERROR_WRITE_FAULT);
  if (!exe.Keep() || !log.Keep()) return fail(ERROR_WRITE_FAULT);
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
