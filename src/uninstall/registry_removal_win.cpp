// RemoveRegistryValue: one value, then every key above it that the removal left empty.

#include <windows.h>

#include "base/win_handles.h"
#include "uninstall/removal_win.h"

namespace setup {
namespace {

// The position in this list is the root code, so the order must agree with RootOf: code 2 is
// "HKLM" here and 0x80000002 there.
constexpr const char* kRootNames[] = {"HKCR", "HKCU", "HKLM", "HKU", "HKPD", "HKCC", "HKDD"};
constexpr REGSAM kKeyAccess = KEY_READ | KEY_SET_VALUE | KEY_CREATE_SUB_KEY;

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

}  // namespace

void Removal::RemoveRegistryValue(int32_t rootCode, const std::string& keyPath, const std::string& valueName) {
  const std::string rootName = IsKnownRoot(rootCode) ? kRootNames[rootCode] : "";
  // The line here and the Advance at the end happen even for an unknown root or an empty path, so
  // each call counts as one progress step.
  AddLine(rootName + "\\" + keyPath + "\\" + valueName);
  RunLog& log = context_.Run.Log;
  // An unknown code names no root; the empty key path would be the root itself, which is
  // never emptied.
  if (IsKnownRoot(rootCode) && !keyPath.empty()) {
    const HKEY root = RootOf(rootCode);
    UniqueRegKey key;
    if (RegOpenKeyExA(root, keyPath.c_str(), 0, kKeyAccess, key.Receive()) == ERROR_SUCCESS) {
      const LSTATUS deleted = RegDeleteValueA(key.Get(), valueName.c_str());
      if (deleted == ERROR_SUCCESS) {
        log.Line("removed registry value: " + rootName + "\\" + keyPath + "\\" + valueName);
      } else if (deleted != ERROR_FILE_NOT_FOUND) {
        log.ItemFailed("remove registry value " + rootName + "\\" + keyPath + "\\" + valueName,
                       static_cast<uint32_t>(deleted));
      }
    }
    // Climbs from the key itself, whether or not the value was there: for Software\A\B it tries
    // that key, then Software\A, then Software. The first key that still holds something, or
    // cannot be opened or deleted, ends the climb.
    for (std::string path = keyPath; !path.empty(); path = ParentPath(path)) {
      key.Reset();
      if (RegOpenKeyExA(root, path.c_str(), 0, kKeyAccess, key.Receive()) != ERROR_SUCCESS) break;
      // The empty subkey name makes the call delete the opened key itself.
      if (!IsEmptyKey(key.Get()) || RegDeleteKeyA(key.Get(), "") != ERROR_SUCCESS) break;
      log.Line("removed emptied registry key: " + rootName + "\\" + path);
    }
  }
  Advance();
}

}  // namespace setup
