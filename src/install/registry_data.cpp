/*
 * Turns a record's text into a registry type number and the raw bytes to store, without touching
 * the registry itself. The kind selects the encoding, and the helpers read hex digits leniently
 * instead of reporting bad ones.
 */
#include "install/registry_data.h"

#include "base/lenient_int.h"

namespace setup {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

uint8_t PairValue(char first, char second) {
  if (first == '$') return static_cast<uint8_t>(HexDigit(second) < 0 ? 0 : HexDigit(second));
  const int high = HexDigit(first);
  if (high < 0) return 0;
  const int low = HexDigit(second);
  // "4F" gives 4 * 16 + 15 = 79, while "4x" gives just 4.
  return static_cast<uint8_t>(low < 0 ? high : high * 16 + low);
}

}  // namespace

std::vector<uint8_t> DecodeHexPairs(std::string_view text) {
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  // Testing at + 1 leaves out an unpaired last character: "414" gives the single byte 0x41.
  for (size_t at = 0; at + 1 < text.size(); at += 2) bytes.push_back(PairValue(text[at], text[at + 1]));
  return bytes;
}

std::optional<RegistryData> EncodeRegistryData(int32_t kind, std::string_view text) {
  switch (kind) {
    case registry_kind::String: {
      RegistryData data{registry_type::String, std::vector<uint8_t>(text.begin(), text.end())};
      // String data in the registry includes its closing zero, so "ab" is stored as 3 bytes.
      data.bytes.push_back(0);
      return data;
    }
    case registry_kind::Binary:
      return RegistryData{registry_type::Binary, DecodeHexPairs(text)};
    case registry_kind::Dword: {
      const auto value = static_cast<uint32_t>(ParseLenientInt(text));
      // Lowest byte first, as a REG_DWORD is stored: 258 becomes 02 01 00 00.
      return RegistryData{registry_type::Dword,
                          {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                           static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)}};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace setup
