#pragma once
// Reads the registry values the package refers to. Read-only: the key is opened for querying
// and nothing is ever created.

#include <cstdint>
#include <string>

namespace setup {

// The plain-string (REG_SZ) value `valueName` of `keyPath` under the root numbered
// `rootCode` (0 classes root, 1 current user, 2 local machine, 3 users, 4 performance data,
// 5 current configuration, 6 dynamic data). Empty for an unknown root, a missing key or value,
// and a value of any other type.
std::string LookUpRegistryString(int32_t rootCode, const std::string& keyPath, const std::string& valueName);

}  // namespace setup
