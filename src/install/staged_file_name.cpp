#include "install/staged_file_name.h"

#include <string_view>

namespace setup {
namespace {

constexpr std::string_view kPrefix = "~inst-";
constexpr std::string_view kSuffix = ".tmp";
constexpr size_t kDigits = 8;
constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

std::string StagedFileName(uint32_t randomBits) {
  std::string name(kPrefix);
  for (int shift = 28; shift >= 0; shift -= 4) name += kHexDigits[(randomBits >> shift) & 0xF];
  return name += kSuffix;
}

bool IsStagedFileName(const std::string& name) {
  if (name.size() != kPrefix.size() + kDigits + kSuffix.size()) return false;
  if (name.compare(0, kPrefix.size(), kPrefix) != 0 ||
      name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
    return false;
  for (size_t i = kPrefix.size(); i < kPrefix.size() + kDigits; ++i)
    if (std::string_view(kHexDigits).find(name[i]) == std::string_view::npos) return false;
  return true;
}

}  // namespace setup
