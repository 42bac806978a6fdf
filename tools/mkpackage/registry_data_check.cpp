#include "registry_data_check.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

#include "json_fields.h"
#include "named_values.h"
#include "package/path_macro_tokens.h"

namespace setup::builder {
namespace {

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Decimal (with a minus sign for negative values) or 0x and up to eight hex digits, within
// 32 bits; the 32 bits as the signed decimal text the runtime reads.
std::optional<std::string> DwordText(const std::string& data) {
  int64_t value = 0;
  if (data.size() > 2 && data[0] == '0' && (data[1] == 'x' || data[1] == 'X')) {
    const std::string_view digits = std::string_view(data).substr(2);
    if (digits.size() > 8 || !std::all_of(digits.begin(), digits.end(), IsHexDigit)) return std::nullopt;
    value = static_cast<int64_t>(std::stoull(std::string(digits), nullptr, 16));
  } else {
    const std::optional<int64_t> number = ParseDecimal(data);
    if (!number || *number < INT32_MIN || *number > UINT32_MAX) return std::nullopt;
    value = *number;
  }
  return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

}  // namespace

std::string CheckedRegistryData(const std::string& data, const std::string& kindCode, const std::string& path) {
  if (data.empty() || data.find(kPathMacroToken) != std::string::npos) return data;
  const auto kind = [&](std::string_view name) { return std::to_string(*CodeByName(CodeList::ValueKind, name)); };
  if (kindCode == kind("dword")) {
    if (const auto text = DwordText(data)) return *text;
    Fail(path,
         "expected a DWORD (a decimal number, or 0x and up to 8 hex digits, within 32 bits), got \"" + data + "\"");
  }
  if (kindCode == kind("binary") && (data.size() % 2 != 0 || !std::all_of(data.begin(), data.end(), IsHexDigit)))
    Fail(path, "expected binary data as pairs of hex digits (\"0aFF\"), got \"" + data + "\"");
  return data;
}

}  // namespace setup::builder
