#pragma once
// Files created under a name that others can predict (the run log in the temporary folder):
// whatever was planted under that name beforehand is neither followed nor written through.

#include <string>

#include "base/win_handles.h"

namespace setup {

// A new, empty file at `path`, open for writing and readable by others. A plain file of that
// name is deleted first; a junction, symbolic link or folder there is left alone and no file
// is created (an empty handle, with the error set).
UniqueHandle CreateFreshFile(const std::string& path);

}  // namespace setup
