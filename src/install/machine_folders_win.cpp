#include "install/machine_folders_win.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

#include "base/file_system_win.h"
#include "base/registry_lookup_win.h"

namespace setup {
namespace {

constexpr DWORD kNameBufferSize = 256;
constexpr DWORD kShortPathBufferSize = 260;
constexpr int32_t kCurrentUserRoot = 1;
constexpr char kGroupMappingKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\GrpConv\\MapGroups";
constexpr char kQuickLaunchValue[] = "Quick Launch";

// For the kernel calls that return the length they wrote, or the size they need.
template <typename Call>
std::string PathFromKernel(Call call) {
  std::vector<char> buffer(MAX_PATH + 1);
  DWORD length = call(buffer.data(), static_cast<DWORD>(buffer.size()));
  // A length that fits excludes the closing NUL, while a needed size includes it, so a result
  // equal to the buffer size already means it was too small. For a path of 299 characters the
  // first call returns 300, the buffer grows to 301 and the second call returns 299.
  if (length >= buffer.size()) {
    buffer.resize(length + 1);
    length = call(buffer.data(), static_cast<DWORD>(buffer.size()));
    // The answer can grow between the two calls; an unfilled buffer must not be returned as a
    // path.
    if (length >= buffer.size()) return {};
  }
  return std::string(buffer.data(), length);
}

template <typename Call>
std::string NameFromKernel(Call call) {
  char buffer[kNameBufferSize];
  DWORD size = kNameBufferSize;
  if (!call(buffer, &size)) return {};
  // Read up to the NUL, not by `size`: GetUserNameA counts the NUL in it and GetComputerNameA does
  // not.
  return std::string(buffer);
}

}  // namespace

std::string WindowsMachineFolders::ShellFolder(int csidl) const {
  char path[MAX_PATH];
  // Comparing with S_OK also turns away S_FALSE, a success code that reports a valid CSIDL whose
  // folder does not exist. No create flag is passed, so asking makes no folder.
  if (SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) return {};
  return path;
}

std::string WindowsMachineFolders::WindowsFolder() const {
  return PathFromKernel([](char* b, DWORD n) { return GetWindowsDirectoryA(b, n); });
}

std::string WindowsMachineFolders::SystemFolder() const {
  return PathFromKernel([](char* b, DWORD n) { return GetSystemDirectoryA(b, n); });
}

std::string WindowsMachineFolders::TempFolder() const { return UserTempFolder(); }

std::string WindowsMachineFolders::UserName() const {
  return NameFromKernel([](char* b, DWORD* n) { return GetUserNameA(b, n); });
}

std::string WindowsMachineFolders::ComputerName() const {
  return NameFromKernel([](char* b, DWORD* n) { return GetComputerNameA(b, n); });
}

std::string WindowsMachineFolders::QuickLaunchMapping() const {
  return LookUpRegistryString(kCurrentUserRoot, kGroupMappingKey, kQuickLaunchValue);
}

bool WindowsMachineFolders::DirectoryExists(const std::string& path) const { return FolderExists(path); }

std::string WindowsMachineFolders::ShortPath(const std::string& path) const {
  char buffer[kShortPathBufferSize];
  const DWORD length = GetShortPathNameA(path.c_str(), buffer, kShortPathBufferSize);
  // A short form that does not fit the buffer is treated like one the system cannot give.
  if (length == 0 || length >= kShortPathBufferSize) return {};
  return std::string(buffer, length);
}

}  // namespace setup
