#pragma once
// The .NET Framework requirement: version numbers as the package and the framework's policy
// key names write them, and the comparison of the installed version with the required one.

#include <string>
#include <string_view>
#include <vector>

namespace setup {

// An optional leading "-", then digits; the first "." starts the fraction and a second one
// ends the number; "E" or "e" introduces a decimal exponent (an integer read from the rest);
// any other character is skipped. So "2.0.50727" reads as 2.0.
double ParseDecimalNumber(std::string_view text);

// The highest version named by policy subkeys: names that start with "V" in either case and
// hold a ".", read without their first character; 0 when there is none.
double HighestPolicyVersion(const std::vector<std::string>& subkeyNames);

// With `atLeast` the installed version may be higher than the required one; otherwise it
// must be exactly that version.
bool DotNetRequirementMet(double installed, double required, bool atLeast);

}  // namespace setup
