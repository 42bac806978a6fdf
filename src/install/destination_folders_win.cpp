#include "install/destination_folders_win.h"

#include <windows.h>

#include <cctype>
#include <string_view>

#include "base/ascii_case.h"
#include "base/path_parts.h"
#include "base/win_handles.h"
#include "install/staged_file_name.h"

namespace setup {
namespace {

// Bytes that name the same character in every code page, so ASCII case is all that can differ.
bool IsAsciiSpelling(std::string_view name) {
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E || c == '?') return false;
  return true;
}

// A name that Windows finds under this spelling only, up to ASCII case: no short-name marker,
// no trailing dot or space that it would drop, no relative step.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.back() != '.' && name.back() != ' ' &&
         IsAsciiSpelling(name) && name.find_first_of("<>:\"/|*~") == std::string_view::npos;
}

}  // namespace

std::string ResolvedSpelling(const std::string& path) {
  char resolved[MAX_PATH];
  const DWORD length = GetFullPathNameA(path.c_str(), sizeof resolved, resolved, nullptr);
  return length > 0 && length < sizeof resolved ? std::string(resolved, length) : path;
}

// "X:\" followed by plain names.
bool IsPlainPath(const std::string& resolved) {
  if (resolved.size() < 4 || !std::isalpha(static_cast<unsigned char>(resolved[0])) || resolved[1] != ':' ||
      resolved[2] != '\\')
    return false;
  for (size_t start = 3;;) {
    const size_t end = resolved.find('\\', start);
    if (!IsPlainName(std::string_view(resolved).substr(start, end - start))) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

bool DestinationFolders::KnownAbsent(const std::string& resolved) {
  if (!IsPlainPath(resolved)) return false;
  const size_t last = resolved.rfind('\\');
  const Folder& met = Met(resolved.substr(0, last));
  const std::string name = resolved.substr(last + 1);
  return met.state == Folder::State::Missing ||
         (met.state == Folder::State::Listed && !met.names.contains(AsciiUpperCase(name)));
}

bool DestinationFolders::MayHoldStagedFiles(const std::string& folder) {
  const std::string resolved = WithoutTrailingBackslash(ResolvedSpelling(folder));
  if (!IsPlainPath(resolved)) return true;
  const Folder& met = Met(resolved);
  return met.state == Folder::State::Unknown || (met.state == Folder::State::Listed && met.stagedNames);
}

const DestinationFolders::Folder& DestinationFolders::Met(const std::string& folder) {
  const std::string key = AsciiUpperCase(folder);
  if (const auto known = folders_.find(key); known != folders_.end()) return known->second;
  Folder found{Folder::State::Unknown, {}};
  const size_t last = folder.rfind('\\');
  // The folder above answers for a folder it does not hold, without a call of its own.
  if (last > 2) {
    const Folder& parent = Met(folder.substr(0, last));
    if (parent.state == Folder::State::Missing ||
        (parent.state == Folder::State::Listed && !parent.names.contains(key.substr(last + 1))))
      found.state = Folder::State::Missing;
  }
  if (found.state != Folder::State::Missing) found = List(folder);
  return folders_.emplace(key, std::move(found)).first->second;
}

DestinationFolders::Folder DestinationFolders::List(const std::string& folder) {
  Folder listed{Folder::State::Unknown, {}};
  WIN32_FIND_DATAA entry;
  const UniqueFindHandle find(FindFirstFileExA((folder + "\\*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                               nullptr, FIND_FIRST_EX_LARGE_FETCH));
  if (!find) {
    const DWORD error = GetLastError();
    if (error == ERROR_PATH_NOT_FOUND) listed.state = Folder::State::Missing;
    if (error == ERROR_FILE_NOT_FOUND) listed.state = Folder::State::Listed;  // a drive root with no entries
    return listed;
  }
  do {
    // A name the code page cannot spell might be one that Windows matches to a plain name.
    if (!IsAsciiSpelling(entry.cFileName)) return Folder{Folder::State::Unknown, {}};
    listed.names.insert(AsciiUpperCase(entry.cFileName));
    listed.stagedNames = listed.stagedNames || IsStagedFileName(entry.cFileName);
  } while (FindNextFileA(find.Get(), &entry));
  if (GetLastError() == ERROR_NO_MORE_FILES) listed.state = Folder::State::Listed;
  return listed;
}

}  // namespace setup
