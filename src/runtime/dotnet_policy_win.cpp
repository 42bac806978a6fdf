/*
 * Collects the subkey names of the framework's policy key and lets HighestPolicyVersion pick the
 * highest version among them.
 */
#include "runtime/dotnet_policy_win.h"

#include <windows.h>

#include <string>
#include <vector>

#include "base/win_handles.h"
#include "runtime/dotnet_version.h"

namespace setup {

namespace {

constexpr char kPolicyKey[] = "SOFTWARE\\Microsoft\\.NETFramework\\policy";

std::vector<std::string> SubkeyNames(HKEY key) {
  std::vector<std::string> names;
  for (DWORD index = 0;; ++index) {
    char name[256];
    // Goes in as the buffer size and comes back as the name's length, so it is set anew each
    // round.
    DWORD length = sizeof name;
    const LONG result = RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_MORE_DATA) continue;  // longer than any key name can be: not a version
    // The end of the list and a failure both stop here, keeping the names read so far.
    if (result != ERROR_SUCCESS) break;
    names.emplace_back(name, length);
  }
  return names;
}

}  // namespace

double InstalledDotNetVersion() {
  UniqueRegKey key;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kPolicyKey, 0, KEY_ENUMERATE_SUB_KEYS, key.Receive()) != ERROR_SUCCESS)
    return 0;
  return HighestPolicyVersion(SubkeyNames(key.Get()));
}

}  // namespace setup
