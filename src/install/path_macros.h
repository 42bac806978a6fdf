#pragma once
// Expansion of folder macros: the path macro token followed by a two-character folder code is
// replaced by the value the code stands for on this machine.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace setup {

// Bound on the replacements done by one expansion. A value that holds its own macro would
// otherwise be expanded without end; no real configuration string comes near this many.
inline constexpr int kMaxMacroReplacements = 256;

// The value of one code (0..255); undefined codes give the empty text.
using FolderValueFn = std::function<std::string(uint8_t code)>;

// Replaces every macro, leftmost first, restarting the search at the beginning after each
// replacement, so a macro inside an inserted value is expanded in turn. Once the bound is
// reached the remaining text is returned as it stands.
std::string ExpandPath(std::string_view text, const FolderValueFn& folderValue);

// The code of the (at most two) characters after a token, read leniently, low 8 bits.
uint8_t ParseFolderCode(std::string_view codeText);

}  // namespace setup
