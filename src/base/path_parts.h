#pragma once
// The parts of a path as the runtime splits them: a folder ends at the last "\", "/" or ":",
// and the separator that ends a folder is a backslash.

#include <string>

namespace setup {

// Up to and including the last "\", "/" or ":"; empty when there is none.
std::string FolderPart(const std::string& path);

// The part after the last "\", "/" or ":".
std::string FileNamePart(const std::string& path);

// One trailing backslash removed, if there is one.
std::string WithoutTrailingBackslash(std::string path);

// A backslash appended unless the path already ends with one (the empty path gives "\").
std::string WithTrailingBackslash(std::string path);

}  // namespace setup
