#pragma once
// The registry keys that Windows itself keeps. Pruning the keys a removal emptied never
// removes a root or one of these, however the key path is spelt.

#include <cstdint>
#include <string>

namespace setup {

// `keyPath` under the root of `rootCode` (the package's root codes: 0 classes, 1 current user,
// 2 machine, 3 users, 4 performance data, 5 current configuration, 6 dynamic data), compared
// without regard to ASCII letter case and to repeated, leading or trailing backslashes.
bool IsSystemRegistryKey(int32_t rootCode, const std::string& keyPath);

// The same for a key's name as the registry reports it for an open key, which says where a
// spelling really led: "\REGISTRY\MACHINE\...", "\REGISTRY\USER\<user>\..." or
// "\REGISTRY\USER\<user>_Classes\...". A name of another form is the system's too.
bool IsSystemRegistryKeyName(const std::string& fullName);

}  // namespace setup
