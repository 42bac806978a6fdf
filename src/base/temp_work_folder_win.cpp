// rand_s: random bits from the system, so no other program can tell the next name.
#define _CRT_RAND_S
#include "base/temp_work_folder_win.h"

#include <windows.h>
#include <sddl.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "base/file_system_win.h"
#include "base/held_folder_win.h"
#include "base/process_token_win.h"
#include "base/win_handles.h"
#include "base/work_folder_names.h"

namespace setup {
namespace {

constexpr int kNameAttempts = 100;

std::string RandomName() {
  unsigned int value = 0;
  rand_s(&value);
  char digits[9];
  wsprintfA(digits, "%08x", value);
  return kWorkFolderPrefix + std::string(digits);
}

// "D:P(A;OICI;FA;;;<the user's SID>)": full access for the current user alone, nothing
// inherited from the temporary folder above.
std::string CurrentUserOnlyDescriptor() {
  const std::string sid = ProcessUserSid();
  return sid.empty() ? std::string() : "D:P(A;OICI;FA;;;" + sid + ")";
}

// The folders of `folder` (a path with a trailing backslash) that are missing, from the top
// down; a folder that is there already, or cannot be made, is passed over, and what the
// caller creates inside then says whether the path is usable.
void CreateMissingFolders(const std::string& folder) {
  // Past the root: "C:\" or "\\server\share\".
  const bool network = folder.rfind("\\\\", 0) == 0;
  size_t at = network ? folder.find('\\', folder.find('\\', 2) + 1) : folder.find('\\');
  for (; at != std::string::npos && at + 1 < folder.size(); at = folder.find('\\', at + 1)) {
    const std::string next = folder.substr(0, folder.find('\\', at + 1));
    if (GetFileAttributesA(next.c_str()) == INVALID_FILE_ATTRIBUTES) CreateDirectoryA(next.c_str(), nullptr);
  }
}

bool CreatePrivateFolder(const std::string& path, bool userOnly) {
  if (!userOnly) return CreateDirectoryA(path.c_str(), nullptr) != FALSE;
  const std::string descriptor = CurrentUserOnlyDescriptor();
  PSECURITY_DESCRIPTOR raw = nullptr;
  if (descriptor.empty() ||
      !ConvertStringSecurityDescriptorToSecurityDescriptorA(descriptor.c_str(), SDDL_REVISION_1, &raw, nullptr))
    return false;
  const UniqueLocalMemory owned(raw);
  SECURITY_ATTRIBUTES attributes{sizeof attributes, raw, FALSE};
  return CreateDirectoryA(path.c_str(), &attributes) != FALSE;
}

}  // namespace

std::optional<TempWorkFolder> CreateTempWorkFolder(const std::string& tempFolder) {
  std::string base = tempFolder.empty() ? UserTempFolder() : tempFolder;
  if (base.empty()) return std::nullopt;
  if (base.back() != '\\') base += '\\';
  CreateMissingFolders(base);
  const bool userOnly = ProcessIsElevated();
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string path = base + RandomName();
    // Creating it is what makes it ours: an existing entry of that name, whatever it is, fails.
    if (CreatePrivateFolder(path, userOnly)) {
      if (UniqueHandle hold = HoldFolder(path))
        return TempWorkFolder{path + "\\", std::shared_ptr<void>(hold.Release(), CloseHandle)};
      // Another run's sweep can take the new, still empty folder before it is held.
      if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
      SetLastError(ERROR_CANNOT_MAKE);
      return std::nullopt;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_FILE_EXISTS) return std::nullopt;
  }
  return std::nullopt;
}

void RemoveTempWorkFolder(TempWorkFolder& folder) {
  if (folder.Path.empty()) return;
  folder.Hold.reset();
  RemoveUnheldFolder(folder.Path.substr(0, folder.Path.size() - 1));
}

}  // namespace setup
