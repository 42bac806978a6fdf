/*
 * Splits paths by text alone, without asking the disk. FolderPart and FileNamePart always join
 * back into the input: C:setup.exe gives C: and setup.exe.
 */
#include "base/path_parts.h"

namespace setup {

std::string FolderPart(const std::string& path) {
  const size_t last = path.find_last_of("\\/:");
  return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

std::string FileNamePart(const std::string& path) { return path.substr(FolderPart(path).size()); }

std::string WithoutTrailingBackslash(std::string path) {
  if (!path.empty() && path.back() == '\\') path.pop_back();
  return path;
}

std::string WithTrailingBackslash(std::string path) {
  if (path.empty() || path.back() != '\\') path += '\\';
  return path;
}

}  // namespace setup
