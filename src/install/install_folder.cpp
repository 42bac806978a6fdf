#include "install/install_folder.h"

#include <algorithm>
#include <string_view>

namespace setup {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Length of the root: "C:\" or "\\server\share" (its closing separator excluded); 0 when
// the path has neither.
size_t RootLength(const std::string& path) {
  if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' && IsSeparator(path[2])) return 3;
  if (path.size() < 5 || !IsSeparator(path[0]) || !IsSeparator(path[1])) return 0;
  const size_t serverEnd = path.find_first_of("\\/", 2);
  if (serverEnd == std::string::npos || serverEnd == 2) return 0;
  const std::string_view server(path.data() + 2, serverEnd - 2);
  // "\\.\" and "\\?\" name devices and raw namespaces, not folders.
  if (server == "." || server == "?") return 0;
  // In "\\srv\data\app" serverEnd is 5 and the next separator is at 10, so the root is
  // "\\srv\data". With nothing after the share, npos is cut down to the path's length.
  const size_t shareEnd = std::min(path.find_first_of("\\/", serverEnd + 1), path.size());
  return shareEnd > serverEnd + 1 ? shareEnd : 0;
}

bool IsForbiddenInName(char c) {
  // Without the cast, characters above 127 would be negative where char is signed and pass for
  // control characters.
  return static_cast<unsigned char>(c) < 32 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos;
}

}  // namespace

bool IsAbsoluteWindowsPath(const std::string& path) { return RootLength(path) > 0; }

std::string VolumeRoot(const std::string& path) {
  const size_t root = RootLength(path);
  if (root == 0) return {};
  std::string result = path.substr(0, root);
  std::replace(result.begin(), result.end(), '/', '\\');
  if (result.back() != '\\') result += '\\';
  return result;
}

std::optional<std::string> InstallFolderFormProblem(const std::string& folder) {
  const size_t root = RootLength(folder);
  if (root == 0) return "not an absolute folder (a drive letter path or a UNC path)";
  // A drive root is skipped because its colon is legal there; a UNC path is checked from 2, so
  // server and share names are covered too.
  for (size_t i = root == 3 ? 3 : 2; i < folder.size(); ++i)
    if (IsForbiddenInName(folder[i])) return "a name in it holds a character Windows forbids";
  return std::nullopt;
}

}  // namespace setup
