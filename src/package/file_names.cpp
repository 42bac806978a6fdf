/*
 * Builds names by text substitution: number 7 gives "7.tmp", and a pattern without the macro gives
 * every volume the same name.
 */
#include "package/file_names.h"

#include "package/path_macro_tokens.h"

namespace setup {

std::string NumberedTempFileName(int number) { return std::to_string(number) + ".tmp"; }

std::string VolumeFileName(std::string_view pattern, int volumeNumber) {
  std::string name(pattern);
  const size_t at = name.find(kVolumeNumberMacro);
  if (at != std::string::npos) name.replace(at, kVolumeNumberMacro.size(), std::to_string(volumeNumber));
  return name;
}

}  // namespace setup
