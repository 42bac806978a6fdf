/*
 * Lists the regular files of a folder as sorted relative paths and drops those that match an
 * exclusion pattern. SelectFiles walks the folder, and Excluded tests each path with
 * MatchesWildcard.
 */
#include "folder_files.h"

#include <algorithm>

namespace setup::builder {
namespace {

namespace fs = std::filesystem;

bool Excluded(const FolderSelection& selection, const std::string& relative) {
  for (const std::string& pattern : selection.exclude) {
    if (pattern.find('/') != std::string::npos) {
      if (MatchesWildcard(pattern, relative)) return true;
      continue;
    }
    // Tries each name along the path: "a/cache/x.bin" is tested as "a", "cache" and "x.bin". After
    // the last name, start passes the size and ends the loop.
    for (size_t start = 0; start <= relative.size();) {
      const size_t end = std::min(relative.find('/', start), relative.size());
      if (MatchesWildcard(pattern, std::string_view(relative).substr(start, end - start))) return true;
      start = end + 1;
    }
  }
  return false;
}

}  // namespace

bool MatchesWildcard(std::string_view pattern, std::string_view text) {
  // Iterative matching with one backtrack point: linear in practice, no recursion.
  size_t p = 0, t = 0, starP = std::string_view::npos, starT = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star first takes no characters; its place is kept for a retry.
      starP = p++;
      starT = t;
    } else if (starP != std::string_view::npos) {
      // On a mismatch the last star takes one more character and matching resumes behind it. With
      // "*bc" and "abbc", the star grows from "" to "a" to "ab".
      p = starP + 1;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> SelectFiles(const FolderSelection& selection) {
  std::vector<std::string> files;
  const auto add = [&](const fs::directory_entry& entry) {
    if (!entry.is_regular_file()) return;
    const std::string relative = entry.path().lexically_relative(selection.folder).generic_string();
    if (!Excluded(selection, relative)) files.push_back(relative);
  };
  if (selection.recurse) {
    for (const auto& entry : fs::recursive_directory_iterator(selection.folder)) add(entry);
  } else {
    for (const auto& entry : fs::directory_iterator(selection.folder)) add(entry);
  }
  // Directory iteration has no specified order, so sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace setup::builder
