#include "uninstall/removal_paths.h"

#include <algorithm>
#include <cctype>

#include "base/path_parts.h"

namespace setup {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// "a\b" lies inside (or is) "a": compared on whole components.
bool IsWithin(const std::string& inner, const std::string& outer) {
  // Both sides must be normalised and in one letter case. The backslash test keeps "c:\windowsold"
  // from counting as inside "c:\windows".
  return inner.size() >= outer.size() && inner.compare(0, outer.size(), outer) == 0 &&
         (inner.size() == outer.size() || inner[outer.size()] == '\\');
}

}  // namespace

std::string ParentPath(const std::string& path) { return WithoutTrailingBackslash(FolderPart(path)); }

bool IsAbsolutePath(const std::string& path) {
  const bool drive =
      path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' && IsSeparator(path[2]);
  const bool unc = path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && !IsSeparator(path[2]);
  return drive || unc;
}

bool HasWildcard(const std::string& path) { return path.find_first_of("*?") != std::string::npos; }

std::string NormalizedPath(const std::string& path) {
  if (!IsAbsolutePath(path)) return {};
  const bool unc = IsSeparator(path[0]);
  std::vector<std::string> parts;
  std::string part;
  auto flush = [&]() -> bool {
    if (part == "..") {
      // The drive, or server and share, cannot be climbed out of.
      if (parts.size() <= (unc ? 2u : 1u)) return false;
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    part.clear();
    return true;
  };
  // "C:\a\.\b\..\" collects "C:" and "a", drops ".", adds "b" and takes it off again, giving
  // "C:\a". A drive root comes out as "C:", without its backslash.
  for (size_t i = unc ? 2 : 0; i < path.size(); ++i) {
    if (IsSeparator(path[i])) {
      if (!flush()) return {};
    } else {
      part.push_back(path[i]);
    }
  }
  if (!flush()) return {};
  std::string normalized = unc ? "\\\\" : "";
  for (size_t i = 0; i < parts.size(); ++i) normalized += (i ? "\\" : "") + parts[i];
  return normalized;
}

bool IsDriveRootOrLess(const std::string& normalized) {
  // Counted after the leading pair: "\\server\share" has one more backslash and is a root,
  // "\\server\share\a" has two and is not.
  if (normalized.rfind("\\\\", 0) == 0) return std::count(normalized.begin() + 2, normalized.end(), '\\') < 2;
  return normalized.find('\\') == std::string::npos;
}

ProtectedFolders::ProtectedFolders(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    const std::string normalized = LowerAscii(NormalizedPath(folder));
    if (!normalized.empty()) folders_.push_back(normalized);
  }
}

bool ProtectedFolders::Covers(const std::string& path) const {
  const std::string normalized = LowerAscii(NormalizedPath(path));
  if (normalized.empty() || IsDriveRootOrLess(normalized)) return true;
  // The protected folder is the inner one here: "C:\" and the folder itself are covered, but a
  // program's own folder below "C:\Program Files" is not.
  return std::any_of(folders_.begin(), folders_.end(),
                     [&](const std::string& folder) { return IsWithin(folder, normalized); });
}

PathRefusal CheckRemovalPath(const std::string& path, const ProtectedFolders& protectedFolders) {
  // "C:\..\a" looks absolute but normalises to nothing; caught here, it is not reported as
  // Protected, which Covers would answer.
  if (!IsAbsolutePath(path) || NormalizedPath(path).empty()) return PathRefusal::NotAbsolute;
  if (HasWildcard(path)) return PathRefusal::Wildcard;
  if (protectedFolders.Covers(path)) return PathRefusal::Protected;
  return PathRefusal::None;
}

std::string UsableInstallDir(const std::string& recorded, const ProtectedFolders& protectedFolders) {
  if (CheckRemovalPath(recorded, protectedFolders) != PathRefusal::None) return {};
  return NormalizedPath(recorded) + "\\";
}

}  // namespace setup
