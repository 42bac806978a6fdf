#pragma once
// The files below a folder that a project adds in one entry: relative paths in a stable
// order, with the excluded ones left out.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace setup::builder {

struct FolderSelection {
  std::filesystem::path folder;
  bool recurse = false;  // subfolders too
  // Wildcards ("*", "?"): a pattern with a "/" is matched against the relative path, any
  // other against each name along it, so "*.pdb" drops those files and "cache" a folder.
  std::vector<std::string> exclude;
};

// Relative paths with "/" between levels, sorted by their bytes.
std::vector<std::string> SelectFiles(const FolderSelection& selection);

bool MatchesWildcard(std::string_view pattern, std::string_view text);

}  // namespace setup::builder
