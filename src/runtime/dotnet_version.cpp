#include "runtime/dotnet_version.h"

#include <algorithm>
#include <cmath>

#include "base/lenient_int.h"

namespace setup {

double ParseDecimalNumber(std::string_view text) {
  size_t pos = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++pos;
  // Digits are gathered as one integer and scaled once, so the same text always reads as the
  // same value, whatever it is compared with.
  double digits = 0;
  int fractionDigits = 0;
  bool inFraction = false;
  int exponent = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c >= '0' && c <= '9') {
      digits = digits * 10 + (c - '0');
      if (inFraction) ++fractionDigits;
    } else if (c == '.') {
      if (inFraction) break;
      inFraction = true;
    } else if (c == 'E' || c == 'e') {
      exponent = ParseLenientInt(text.substr(pos + 1));
      break;
    }
  }
  const int scale = exponent - fractionDigits;
  // Dividing by an exact power of ten keeps "1.1" the nearest double to 1.1.
  const double value = scale < 0 ? digits / std::pow(10.0, -scale) : digits * std::pow(10.0, scale);
  return negative ? -value : value;
}

double HighestPolicyVersion(const std::vector<std::string>& subkeyNames) {
  double highest = 0;
  for (const std::string& name : subkeyNames) {
    if (name.empty() || (name[0] != 'V' && name[0] != 'v') || name.find('.') == std::string::npos) continue;
    highest = std::max(highest, ParseDecimalNumber(std::string_view(name).substr(1)));
  }
  return highest;
}

std::string VersionText(double version) {
  constexpr int kSignificantDigits = 6;
  std::string text = version < 0 ? "-" : "";
  double magnitude = std::fabs(version);
  if (!(magnitude < 1e15)) return text + "huge";
  int integerDigits = 1;
  for (double bound = 10; magnitude >= bound && integerDigits < kSignificantDigits; bound *= 10) ++integerDigits;
  int fractionDigits = kSignificantDigits - integerDigits;
  double scale = 1;
  for (int i = 0; i < fractionDigits; ++i) scale *= 10;
  auto scaled = static_cast<unsigned long long>(std::llround(magnitude * scale));
  for (; fractionDigits > 0 && scaled % 10 == 0; --fractionDigits) scaled /= 10;
  std::string digits = std::to_string(scaled);
  if (fractionDigits > 0) {
    if (digits.size() <= static_cast<size_t>(fractionDigits))
      digits.insert(0, static_cast<size_t>(fractionDigits) - digits.size() + 1, '0');
    digits.insert(digits.size() - static_cast<size_t>(fractionDigits), ".");
  }
  return text + digits;
}

bool DotNetRequirementMet(double installed, double required, bool atLeast) {
  return atLeast ? installed >= required : installed == required;
}

}  // namespace setup
