#include "install/path_macros.h"

#include <algorithm>

#include "base/lenient_int.h"
#include "package/path_macro_tokens.h"

namespace setup {

uint8_t ParseFolderCode(std::string_view codeText) { return static_cast<uint8_t>(ParseLenientInt(codeText) & 0xFF); }

std::string ExpandPath(std::string_view text, const FolderValueFn& folderValue) {
  std::string result(text);
  for (int replacements = 0; replacements < kMaxMacroReplacements; ++replacements) {
    const size_t at = result.find(kPathMacroToken);
    if (at == std::string::npos) break;
    const size_t codeStart = at + kPathMacroToken.size();
    const size_t codeLength = std::min<size_t>(2, result.size() - codeStart);
    const uint8_t code = ParseFolderCode(std::string_view(result).substr(codeStart, codeLength));
    result.replace(at, kPathMacroToken.size() + codeLength, folderValue(code));
  }
  return result;
}

}  // namespace setup
