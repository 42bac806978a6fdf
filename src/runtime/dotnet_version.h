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

// A version for the run log, as "%g" writes one from 0.1 to 999999: at most six significant
// digits, no trailing zeros ("4", "3.5", "1.23457"); smaller ones in six decimals, larger
// ones whole, 1e15 and more as "huge". Without the C library's formatter, whose
// floating-point tables would travel in every setup file for this one line.
std::string VersionText(double version);

// With `atLeast` the installed version may be higher than the required one; otherwise it
// must be exactly that version.
bool DotNetRequirementMet(double installed, double required, bool atLeast);

}  // namespace setup
