#pragma once
// The highest .NET Framework version the machine's policy key names.

namespace setup {

// Read-only: the key is opened for reading and never created, so an ordinary user gets the
// same answer as an administrator. 0 when the key is missing or unreadable.
double InstalledDotNetVersion();

}  // namespace setup
