/*
 * Rewrites a folder path into other spellings and offers them as a named list, so a test can run
 * the same check over each. Only the 8.3 form asks the file system; the others are made from the
 * text alone.
 */
#include "path_spellings.h"

#include <windows.h>

namespace test_support {
namespace {

std::string Long(const std::string& folder) { return folder; }

std::string Short(const std::string& folder) {
  // The call returns 0 on failure and the needed size when the buffer is too small; both fall back
  // to the given spelling.
  char shortPath[MAX_PATH] = {};
  const DWORD length = GetShortPathNameA(folder.c_str(), shortPath, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::string(shortPath) : folder;
}

std::string TrailingDot(const std::string& folder) { return folder + "."; }
std::string TrailingSpace(const std::string& folder) { return folder + " "; }

std::string LastSeparatorDoubled(const std::string& folder) {
  // The path needs a backslash: C:\a\b becomes C:\a\\b.
  const size_t last = folder.find_last_of('\\');
  return folder.substr(0, last) + "\\\\" + folder.substr(last + 1);
}

std::string LongPathPrefix(const std::string& folder) { return "\\\\?\\" + folder; }

std::string DotDotStep(const std::string& folder) {
  if (folder.back() == '\\') return folder + "x\\..";
  const size_t last = folder.find_last_of('\\');
  return folder.substr(0, last) + "\\x\\..\\" + folder.substr(last + 1);
}

// Every letter in the other case, through the system's own mapping (non-ASCII letters too).
std::string OtherCase(const std::string& folder) {
  std::string spelt = folder;
  for (char& c : spelt) {
    // The mapping calls change a terminated string in place, hence the two-byte buffer. Characters
    // without case stay as they are.
    char one[2] = {c, 0};
    if (IsCharUpperA(c)) {
      CharLowerA(one);
    } else if (IsCharLowerA(c)) {
      CharUpperA(one);
    }
    c = one[0];
  }
  return spelt;
}

}  // namespace

const std::vector<PathSpelling>& FolderSpellings() {
  static const std::vector<PathSpelling> spellings = {
      {"long", Long},
      {"8.3 short", Short},
      {"trailing dot", TrailingDot},
      {"trailing space", TrailingSpace},
      {"doubled backslash", LastSeparatorDoubled},
      {"\\\\?\\ prefix", LongPathPrefix},
      {".. step", DotDotStep},
      {"other case", OtherCase},
  };
  return spellings;
}

std::string Inside(const std::string& folder, const std::string& name) {
  return !folder.empty() && folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

}  // namespace test_support
