#pragma once
// What the extraction knows of its destination folders: the names each held when the run first
// met it, or that it was missing. Under Wine every lookup of a name that does not exist reads
// the whole folder; one listing per folder answers for all its files. The create call itself
// still refuses to overwrite a file that appeared since.

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace setup {

// `path` as Windows resolves it before it looks at the disk: "." and ".." steps and "/" undone.
std::string ResolvedSpelling(const std::string& path);

// A resolved drive path that Windows finds under this spelling only, up to ASCII case: ASCII
// names without short-name markers or trailing dots or spaces. Two such paths name one file
// exactly when they are equal up to ASCII case.
bool IsPlainPath(const std::string& resolved);

class DestinationFolders {
 public:
  // For a plain resolved path: true when no file or folder of that name was there when its
  // folder was first met (the folder itself, or one above it, missing counts). False when one
  // was, when the path is not plain, and when a folder cannot be listed or holds a name the
  // code page cannot spell. The caller looks those up, as it must a name the run wrote since.
  bool KnownAbsent(const std::string& resolved);
  // Whether `folder` (as a destination's folder is spelt, trailing backslash or not) may hold
  // staged files that a killed run left: false only when the run met it missing (it makes the
  // folder itself) or listed it without a name of that kind.
  bool MayHoldStagedFiles(const std::string& folder);

 private:
  struct Folder {
    enum class State { Missing, Listed, Unknown } state;
    std::unordered_set<std::string> names;  // upper case, while Listed
    bool stagedNames = false;               // a staged file's name among them
  };

  // `folder`: a plain drive path without its trailing backslash ("C:\a\b").
  const Folder& Met(const std::string& folder);
  static Folder List(const std::string& folder);

  std::unordered_map<std::string, Folder> folders_;  // by upper-case path
};

}  // namespace setup
