#pragma once
// Paths as the ANSI functions can take them. A path whose characters the ANSI code page cannot
// spell (a folder named in Japanese on a Western system), or that is longer than MAX_PATH,
// still has a form they can open: its short (8.3) name, made of plain characters.

#include <optional>
#include <string>

namespace setup {

// `path` itself when the code page spells it and it fits MAX_PATH, else its short form when
// that does; none when no form can be reached this way (short names switched off, or a chain
// of folders so deep that even the short form passes MAX_PATH).
std::optional<std::string> AnsiPathOf(const std::wstring& path);

enum class PathReach {
  Reachable,   // `Ansi` is a form the ANSI functions take (whether or not a file is there)
  Missing,     // no such argument, or a path without such a form that names no file
  OutOfReach,  // a file is there, but no form of its path can be opened by the ANSI functions
};

struct ArgumentPath {
  PathReach Reach = PathReach::Missing;
  std::string Ansi;  // when Reachable
};

// Argument `index` of the process's own command line, taken as the path of a file.
ArgumentPath AnsiPathArgument(int index);

}  // namespace setup
