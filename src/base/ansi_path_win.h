#pragma once
// Paths as the ANSI functions can take them. A path whose characters the ANSI code page cannot
// spell (a folder named in Japanese on a Western system), or that is longer than MAX_PATH,
// still has a form they can open: its short (8.3) name, made of plain characters.

#include <optional>
#include <string>

namespace setup {

// `path` itself when the code page spells it and it fits MAX_PATH, else its short form when
// that does; none when no form can be reached this way (short names switched off, for one).
std::optional<std::string> AnsiPathOf(const std::wstring& path);

// Argument `index` of the process's own command line in a form the ANSI functions can open;
// none when there is no such argument or no such form.
std::optional<std::string> AnsiPathArgument(int index);

}  // namespace setup
