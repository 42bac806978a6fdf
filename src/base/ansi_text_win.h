#pragma once
// Text between the ANSI code page, in which the runtime keeps its paths, and the wide form
// that the Unicode calls take and give.

#include <string>

namespace setup {

std::wstring WidenedFromAnsi(const std::string& text);

// Characters the code page lacks become its default character.
std::string NarrowedToAnsi(const std::wstring& text);

}  // namespace setup
