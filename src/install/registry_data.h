#pragma once
// The bytes a registry record's data text becomes, by the record's value kind: a string, hex
// pairs read as binary, or a lenient decimal read as a DWORD.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace setup {

namespace registry_kind {
inline constexpr int32_t String = 0;
inline constexpr int32_t Binary = 1;
inline constexpr int32_t Dword = 2;
}  // namespace registry_kind

// The registry's own type numbers.
namespace registry_type {
inline constexpr uint32_t String = 1;  // REG_SZ
inline constexpr uint32_t Binary = 3;  // REG_BINARY
inline constexpr uint32_t Dword = 4;   // REG_DWORD
}  // namespace registry_type

struct RegistryData {
  uint32_t type = 0;
  std::vector<uint8_t> bytes;
};

// Nothing for a kind outside 0..2: such a record creates its key and writes no value.
std::optional<RegistryData> EncodeRegistryData(int32_t kind, std::string_view text);

// Byte k from characters 2k and 2k+1; a final unpaired character is ignored. Inside a pair
// reading stops at the first character that is not a hex digit, and a leading "$" is passed
// over, so "A" + "x" gives 0x0A, "x" + "A" gives 0 and "$A" gives 0x0A.
std::vector<uint8_t> DecodeHexPairs(std::string_view text);

}  // namespace setup
