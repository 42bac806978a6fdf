// RemoveRegistryValue: one value, then every key above it that the removal left empty, short
// of a root and of the keys the system keeps.

#include <windows.h>

#include <vector>

#include "base/ansi_text_win.h"
#include "base/win_handles.h"
#include "uninstall/removal_win.h"
#include "uninstall/system_registry_keys.h"

namespace setup {
namespace {

constexpr const char* kRootNames[] = {"HKCR", "HKCU", "HKLM", "HKU", "HKPD", "HKCC", "HKDD"};
constexpr REGSAM kKeyAccess = KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
constexpr int kKeyNameInformation = 3;

bool IsKnownRoot(int32_t code) { return code >= 0 && code < static_cast<int32_t>(std::size(kRootNames)); }

HKEY RootOf(int32_t code) {
  return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000000u + static_cast<uint32_t>(code)));
}

// A key that cannot be queried counts as not empty, so it is kept.
bool IsEmptyKey(HKEY key) {
  DWORD subkeys = 0, values = 0;
  return RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, nullptr,
                          nullptr, nullptr) == ERROR_SUCCESS &&
         subkeys == 0 && values == 0;
}

// Where the open key really is ("\REGISTRY\..."), whatever spelling or view led to it; empty
// when the system does not say.
std::string RegistryName(HKEY key) {
  using QueryKey = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
  static const auto query =
      reinterpret_cast<QueryKey>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryKey")));
  if (!query) return {};
  std::vector<unsigned char> buffer(4096);
  ULONG needed = 0;
  if (query(key, kKeyNameInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed) < 0) return {};
  const ULONG bytes = *reinterpret_cast<const ULONG*>(buffer.data());
  const auto* name = reinterpret_cast<const wchar_t*>(buffer.data() + sizeof(ULONG));
  const int count = static_cast<int>(std::min<ULONG>(bytes, static_cast<ULONG>(buffer.size() - sizeof(ULONG))) / 2);
  return NarrowedToAnsi(std::wstring(name, static_cast<size_t>(count)));
}

bool MayPrune(int32_t rootCode, const std::string& keyPath, HKEY key) {
  if (IsSystemRegistryKey(rootCode, keyPath)) return false;
  const std::string resolved = RegistryName(key);
  return resolved.empty() || !IsSystemRegistryKeyName(resolved);
}

}  // namespace

void Removal::RemoveRegistryValue(int32_t rootCode, const std::string& keyPath, const std::string& valueName) {
  const std::string rootName = IsKnownRoot(rootCode) ? kRootNames[rootCode] : "";
  const std::string line = rootName + "\\" + keyPath + "\\" + valueName;
  AddLine(line);
  RunLog& log = context_.Run.Log;
  // An unknown code names no root. An empty key path is the root itself: its value goes, the
  // root stays.
  if (IsKnownRoot(rootCode)) {
    const HKEY root = RootOf(rootCode);
    UniqueRegKey key;
    if (RegOpenKeyExA(root, keyPath.c_str(), 0, kKeyAccess, key.Receive()) == ERROR_SUCCESS) {
      const LSTATUS deleted = RegDeleteValueA(key.Get(), valueName.c_str());
      if (deleted == ERROR_SUCCESS) {
        log.Line("removed registry value: " + line);
      } else if (deleted != ERROR_FILE_NOT_FOUND) {
        log.ItemFailed("remove registry value " + line, static_cast<uint32_t>(deleted));
      }
    }
    for (std::string path = keyPath; !path.empty(); path = ParentPath(path)) {
      key.Reset();
      if (RegOpenKeyExA(root, path.c_str(), 0, kKeyAccess, key.Receive()) != ERROR_SUCCESS) break;
      if (!IsEmptyKey(key.Get())) break;
      if (!MayPrune(rootCode, path, key.Get())) {
        log.Line("kept, a key of the system: " + rootName + "\\" + path);
        break;
      }
      if (RegDeleteKeyA(key.Get(), "") != ERROR_SUCCESS) break;
      log.Line("removed emptied registry key: " + rootName + "\\" + path);
    }
  }
  Advance();
}

}  // namespace setup
