#include "base/registry_lookup_win.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "base/win_handles.h"

namespace setup {
namespace {

constexpr int32_t kLastRootCode = 6;
// The performance-data root answers "more data" without naming a size; stop growing somewhere.
constexpr size_t kLargestValue = 16u << 20;

}  // namespace

std::string LookUpRegistryString(int32_t rootCode, const std::string& keyPath, const std::string& valueName) {
  if (rootCode < 0 || rootCode > kLastRootCode) return {};
  // The predefined roots are consecutive handle values starting at the classes root.
  const HKEY root = reinterpret_cast<HKEY>(reinterpret_cast<ULONG_PTR>(HKEY_CLASSES_ROOT) + rootCode);

  UniqueRegKey key;
  if (RegOpenKeyExA(root, keyPath.c_str(), 0, KEY_QUERY_VALUE, key.Receive()) != ERROR_SUCCESS) return {};

  std::vector<char> data(256);
  for (;;) {
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(data.size());
    const LONG status =
        RegQueryValueExA(key.Get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    if (status == ERROR_MORE_DATA) {
      if (data.size() >= kLargestValue) return {};
      data.resize(std::max<size_t>(size_t{size} + 1, data.size() * 2));
      continue;
    }
    if (status != ERROR_SUCCESS || type != REG_SZ) return {};
    // The stored bytes need not end with a zero; stop at the first one if they do.
    std::string text(data.data(), size);
    const size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return text;
  }
}

}  // namespace setup
