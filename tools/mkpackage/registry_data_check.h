#pragma once
// A registry entry's data in the form the runtime can write for the entry's kind. The runtime
// reads whatever it is given (a DWORD "12abc" as 12, binary "zz" as a zero byte), so the
// builder refuses what would be written as something else.

#include <string>

namespace setup::builder {

// The data to store for a record of value kind `kindCode` (as stored: "0", "1", "2"): a DWORD
// given as 0x and hex digits becomes its decimal form, anything else stays as it is. Data
// that holds a path macro is resolved at install time and is not checked. Fails naming `path`.
std::string CheckedRegistryData(const std::string& data, const std::string& kindCode, const std::string& path);

}  // namespace setup::builder
