#pragma once
// The names of the files a package's reading makes or opens besides the package itself.

#include <string>
#include <string_view>

namespace setup {

// A section written out as a numbered temporary file, and every other numbered file of the
// run's temporary folder: the number in decimal followed by ".tmp".
std::string NumberedTempFileName(int number);

// The file name of continuation volume `volumeNumber`: `pattern` (the volume name pattern
// setting) with its first volume number macro replaced by the number in decimal.
std::string VolumeFileName(std::string_view pattern, int volumeNumber);

}  // namespace setup
