#pragma once
// Spellings that Windows resolves to the same folder: what a removal must see through.

#include <string>
#include <vector>

namespace test_support {

struct PathSpelling {
  const char* name;
  std::string (*spell)(const std::string& folder);  // `folder` without a trailing backslash, but a drive root
};

// Long, 8.3 short, trailing dot, trailing space, doubled backslash, "\\?\" prefix, a ".." step
// and the other letter case.
const std::vector<PathSpelling>& FolderSpellings();

// `name` inside `folder`, with one backslash between them.
std::string Inside(const std::string& folder, const std::string& name);

}  // namespace test_support
