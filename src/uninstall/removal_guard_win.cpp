#include "uninstall/removal_guard_win.h"

#include <windows.h>
#include <winternl.h>

#include <memory>

#include "base/ansi_text_win.h"
#include "base/path_parts.h"
#include "uninstall/known_folders_win.h"

namespace setup {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kAsItself = FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT;

std::wstring Upper(std::wstring text) {
  if (!text.empty()) CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

bool SameName(const std::wstring& one, const std::wstring& other) {
  return CompareStringOrdinal(one.c_str(), static_cast<int>(one.size()), other.c_str(), static_cast<int>(other.size()),
                              TRUE) == CSTR_EQUAL;
}

// The device and long-path prefixes name the same files as the plain forms they lead with;
// anything else behind them (volumes, devices) is no plain path.
bool PlainForm(const std::string& path, std::string& plain) {
  const bool prefixed = path.rfind("\\\\?\\", 0) == 0 || path.rfind("\\\\.\\", 0) == 0 || path.rfind("//?/", 0) == 0 ||
                        path.rfind("//./", 0) == 0;
  if (!prefixed) {
    plain = path;
    return true;
  }
  const std::string rest = path.substr(4);
  if (rest.size() >= 4 &&
      CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, rest.c_str(), 4, "UNC\\", 4) == CSTR_EQUAL) {
    plain = "\\\\" + rest.substr(4);
    return true;
  }
  if (rest.size() >= 3 && rest[1] == ':' && (rest[2] == '\\' || rest[2] == '/')) {
    plain = rest;
    return true;
  }
  return false;
}

std::wstring FullPath(const std::wstring& path) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (length == 0) return {};
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    buffer.resize(length + 1);
  }
}

// "C:\" and "\\server\share" and less.
bool IsRoot(const std::wstring& full) {
  if (full.size() <= 3 && full.size() >= 2 && full[1] == L':') return true;
  if (full.rfind(L"\\\\", 0) != 0) return false;
  size_t separators = 0;
  for (size_t i = 2; i < full.size(); ++i) separators += full[i] == L'\\' && i + 1 < full.size();
  return separators < 2;
}

std::wstring WithoutTrailingSeparator(std::wstring full) {
  while (full.size() > 1 && full.back() == L'\\' && !IsRoot(full)) full.pop_back();
  return full;
}

std::wstring ParentOf(const std::wstring& full) {
  const size_t last = full.find_last_of(L'\\');
  if (last == std::wstring::npos) return {};
  std::wstring parent = full.substr(0, last);
  if (parent.size() == 2 && parent[1] == L':') parent += L'\\';
  return parent;
}

std::wstring NameOf(const std::wstring& full) {
  const size_t last = full.find_last_of(L'\\');
  return last == std::wstring::npos ? full : full.substr(last + 1);
}

std::wstring Joined(const std::wstring& folder, const std::wstring& name) {
  return !folder.empty() && folder.back() == L'\\' ? folder + name : folder + L"\\" + name;
}

std::wstring FinalPath(HANDLE handle) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(handle, buffer.data(), static_cast<DWORD>(buffer.size()), 0);
    if (length == 0) return {};
    if (length < buffer.size()) return std::wstring(buffer.data(), length);
    buffer.resize(length + 1);
  }
}

// The name the folder holds the entry under: a short (8.3) spelling gives the long one.
std::wstring StoredName(const std::wstring& path, DWORD* attributes = nullptr) {
  WIN32_FIND_DATAW found;
  const UniqueFindHandle search(FindFirstFileW(path.c_str(), &found));
  if (!search) return {};
  if (attributes) *attributes = found.dwFileAttributes;
  return found.cFileName;
}

bool ReadIdentity(HANDLE handle, FileIdentity& identity, DWORD& attributes) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(handle, &info)) return false;
  identity = {info.dwVolumeSerialNumber, (ULONGLONG{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
  attributes = info.dwFileAttributes;
  return true;
}

// The item's number on its volume and its attributes, without the volume's serial: Wine reads
// that afresh at every call that reports it, which made it most of a deleted file's cost.
bool ReadNumberAndAttributes(HANDLE handle, ULONGLONG& number, DWORD& attributes) {
  using QueryFile = LONG(WINAPI*)(HANDLE, IO_STATUS_BLOCK*, void*, ULONG, FILE_INFORMATION_CLASS);
  static const auto query = reinterpret_cast<QueryFile>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationFile")));
  IO_STATUS_BLOCK status;
  FILE_INTERNAL_INFORMATION internal;
  FILE_ATTRIBUTE_TAG_INFO tag;
  if (!query || query(handle, &status, &internal, sizeof internal, FileInternalInformation) < 0 ||
      !GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag))
    return false;
  number = static_cast<ULONGLONG>(internal.IndexNumber.QuadPart);
  attributes = tag.FileAttributes;
  return true;
}

}  // namespace

std::string RefusalReason(RemovalRefusal refusal) {
  switch (refusal) {
    case RemovalRefusal::None:
      return {};
    case RemovalRefusal::NotAbsolute:
      return "not a plain absolute path";
    case RemovalRefusal::Wildcard:
      return "holds a wildcard";
    case RemovalRefusal::Protected:
      return "a drive root or system folder";
    case RemovalRefusal::ThroughLink:
      return "passes through a junction or symbolic link";
    case RemovalRefusal::Unchecked:
      return "a folder on its path cannot be checked";
    case RemovalRefusal::OutsideInstallation:
      return "outside the installation folder";
  }
  return {};
}

RemovalGuard::RemovalGuard(const std::vector<std::wstring>& protectedFolders) {
  std::vector<std::string> texts;
  std::set<std::wstring> seen;
  for (const std::wstring& folder : protectedFolders) {
    if (!IsAbsolutePath(NarrowedToAnsi(folder))) continue;
    texts.push_back(NarrowedToAnsi(folder));
    AddProtected(folder, seen);
  }
  textFilter_ = ProtectedFolders(texts);
}

// The folder and each parent, by identity as they are now and by the name of where they lead.
void RemovalGuard::AddProtected(const std::wstring& folder, std::set<std::wstring>& seen) {
  for (std::wstring current = WithoutTrailingSeparator(FullPath(folder)); !current.empty();
       current = IsRoot(current) ? std::wstring() : ParentOf(current)) {
    if (!seen.insert(Upper(current)).second) continue;
    // By name too, as the system would report it: a folder made only later has no identity yet.
    protectedFinals_.insert(
        Upper(current.rfind(L"\\\\", 0) == 0 ? L"\\\\?\\UNC" + current.substr(1) : L"\\\\?\\" + current));
    const std::wstring openable = IsRoot(current) && current.back() != L'\\' ? current + L"\\" : current;
    for (DWORD flags : {static_cast<DWORD>(FILE_FLAG_BACKUP_SEMANTICS), kAsItself}) {
      const UniqueHandle opened(
          CreateFileW(openable.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr));
      FileIdentity identity;
      DWORD attributes = 0;
      if (!opened || !ReadIdentity(opened.Get(), identity, attributes)) continue;
      protectedIdentities_.insert(identity);
      protectedFinals_.insert(Upper(FinalPath(opened.Get())));
    }
  }
}

bool RemovalGuard::IsProtected(const FileIdentity& identity, const std::wstring& final) const {
  return protectedIdentities_.count(identity) != 0 || (!final.empty() && protectedFinals_.count(Upper(final)) != 0);
}

const RemovalGuard::FolderVerdict& RemovalGuard::Folder(const std::wstring& folder) {
  const std::wstring key = Upper(folder);
  const auto cached = folders_.find(key);
  if (cached != folders_.end()) return cached->second;
  FolderVerdict verdict = JudgeFolder(folder);
  return folders_.emplace(key, std::move(verdict)).first->second;
}

RemovalGuard::FolderVerdict RemovalGuard::JudgeFolder(const std::wstring& folder) {
  FolderVerdict verdict;
  if (IsRoot(folder)) {
    const std::wstring openable = folder.back() == L'\\' ? folder : folder + L"\\";
    const UniqueHandle root(CreateFileW(openable.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    verdict.Final = root ? FinalPath(root.Get()) : std::wstring();
    verdict.Missing = !root;
    FileIdentity identity;
    DWORD attributes = 0;
    if (root && (verdict.Final.empty() || !ReadIdentity(root.Get(), identity, attributes)))
      verdict.Refusal = RemovalRefusal::Unchecked;
    verdict.Volume = identity.Volume;
    return verdict;
  }
  const FolderVerdict parent = Folder(ParentOf(folder));
  if (parent.Refusal != RemovalRefusal::None || parent.Missing) {
    verdict.Refusal = parent.Refusal;
    verdict.Missing = parent.Missing;
    return verdict;
  }
  if (parent.IsLink) {
    verdict.Refusal = RemovalRefusal::ThroughLink;
    return verdict;
  }
  DWORD listed = 0;
  const std::wstring name = StoredName(folder, &listed);
  if (name.empty()) {
    verdict.Missing = true;
    return verdict;
  }
  const UniqueHandle opened(
      CreateFileW(folder.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, kAsItself, nullptr));
  FileIdentity identity;
  DWORD attributes = 0;
  if (!opened || !ReadIdentity(opened.Get(), identity, attributes)) {
    verdict.Refusal = RemovalRefusal::Unchecked;
    return verdict;
  }
  verdict.Final = FinalPath(opened.Get());
  verdict.Volume = identity.Volume;
  // Marked as a link, or (where the system follows links even when asked not to) leading
  // somewhere other than its own folder's entry.
  verdict.IsLink = ((listed | attributes) & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
                   !SameName(verdict.Final, Joined(parent.Final, name));
  return verdict;
}

RemovalRefusal RemovalGuard::Resolve(const std::string& path, std::wstring& full) {
  std::string plain;
  if (!PlainForm(path, plain)) return RemovalRefusal::NotAbsolute;
  switch (CheckRemovalPath(plain, textFilter_)) {
    case PathRefusal::None:
      break;
    case PathRefusal::NotAbsolute:
      return RemovalRefusal::NotAbsolute;
    case PathRefusal::Wildcard:
      return RemovalRefusal::Wildcard;
    case PathRefusal::Protected:
      return RemovalRefusal::Protected;
  }
  full = WithoutTrailingSeparator(FullPath(WidenedFromAnsi(plain)));
  if (full.empty() || IsRoot(full) || textFilter_.Covers(NarrowedToAnsi(full))) return RemovalRefusal::Protected;
  const FolderVerdict& folder = Folder(ParentOf(full));
  if (folder.Refusal != RemovalRefusal::None) return folder.Refusal;
  if (folder.IsLink) return RemovalRefusal::ThroughLink;
  return RemovalRefusal::None;
}

OpenedItem RemovalGuard::OpenEntry(const OpenedItem& folder, const std::wstring& path, const std::wstring& name,
                                   DWORD access) const {
  FolderVerdict opened;
  opened.Final = folder.Final;
  opened.Volume = folder.Identity.Volume;
  return OpenInFolder(opened, nullptr, path, name, access);
}

OpenedItem RemovalGuard::OpenInFolder(const FolderVerdict& folder, const FolderVerdict* itself,
                                      const std::wstring& path, const std::wstring& name, DWORD access) const {
  OpenedItem item;
  item.Handle.Reset(
      CreateFileW(path.c_str(), access | FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, kAsItself, nullptr));
  if (!item.Handle) {
    item.Error = GetLastError();
    return item;
  }
  const HANDLE handle = item.Handle.Get();
  const bool numbered = ReadNumberAndAttributes(handle, item.Identity.Number, item.Attributes);
  if (!numbered) ReadIdentity(handle, item.Identity, item.Attributes);
  item.IsLink = (item.Attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  item.Final = FinalPath(handle);
  if (!item.IsLink && !SameName(item.Final, Joined(folder.Final, name))) {
    const std::wstring stored = StoredName(path);
    item.LinkFollowed = stored.empty() || !SameName(item.Final, Joined(folder.Final, stored));
  }
  if (!numbered) return item;
  // No folder on the way is a link, so an item that is its folder's own entry lies on the
  // folder's volume; but a folder may be where another volume is mounted (Wine marks no such
  // place), so a folder's volume is the one read when it was judged, still there. An item the
  // system reached through a link may lie anywhere.
  const bool isFolder = (item.Attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const bool judgedHere = itself && itself->Refusal == RemovalRefusal::None && !itself->Missing && !itself->IsLink &&
                          SameName(itself->Final, item.Final);
  if (item.LinkFollowed || (isFolder && !judgedHere))
    ReadIdentity(handle, item.Identity, item.Attributes);
  else
    item.Identity.Volume = isFolder ? itself->Volume : folder.Volume;
  return item;
}

RemovalRefusal RemovalGuard::Open(const std::string& path, DWORD access, OpenedItem& item) {
  std::wstring full;
  const RemovalRefusal refusal = Resolve(path, full);
  if (refusal != RemovalRefusal::None) return refusal;
  const FolderVerdict& folder = Folder(ParentOf(full));
  if (folder.Missing) {
    item = OpenedItem();
    item.Error = ERROR_PATH_NOT_FOUND;
    return RemovalRefusal::None;
  }
  const auto judged = folders_.find(Upper(full));
  const FolderVerdict* itself = judged != folders_.end() ? &judged->second : nullptr;
  item = OpenInFolder(folder, itself, full, NameOf(full), access);
  if (!item.Handle) {
    // Held open by others, or closed to this access: a protected item is still refused as
    // such, whatever the deletion would have met.
    const OpenedItem looked = OpenInFolder(folder, itself, full, NameOf(full), 0);
    if (looked.Handle && IsProtected(looked.Identity, looked.Final)) {
      item = OpenedItem();
      return RemovalRefusal::Protected;
    }
    return RemovalRefusal::None;
  }
  const bool protectedItem = IsProtected(item.Identity, item.Final);
  if (protectedItem || (!item.LinkFollowed && !WithinConfinement(item.Final))) {
    item = OpenedItem();
    return protectedItem ? RemovalRefusal::Protected : RemovalRefusal::OutsideInstallation;
  }
  return RemovalRefusal::None;
}

bool RemovalGuard::WithinConfinement(const std::wstring& final) const {
  if (confinedTo_.empty()) return true;
  const std::wstring upper = Upper(final);
  return upper == confinedTo_ ||
         (upper.size() > confinedTo_.size() && upper.compare(0, confinedTo_.size(), confinedTo_) == 0 &&
          upper[confinedTo_.size()] == L'\\');
}

void RemovalGuard::ConfineTo(const std::string& installDir) {
  const std::wstring full = WithoutTrailingSeparator(FullPath(WidenedFromAnsi(installDir)));
  const UniqueHandle opened(
      CreateFileW(full.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, kAsItself, nullptr));
  // A folder that cannot be opened confines to nothing at all.
  confinedTo_ = opened ? Upper(FinalPath(opened.Get())) : std::wstring(L"\\\\?\\NONE");
  if (confinedTo_.empty()) confinedTo_ = L"\\\\?\\NONE";
}

void RemovalGuard::Forget(const std::string& path) {
  std::string plain;
  if (!PlainForm(path, plain)) return;
  const std::wstring key = Upper(WithoutTrailingSeparator(FullPath(WidenedFromAnsi(plain))));
  for (auto entry = folders_.begin(); entry != folders_.end();) {
    const std::wstring& cached = entry->first;
    const bool below = cached == key || (cached.size() > key.size() && cached.compare(0, key.size(), key) == 0 &&
                                         cached[key.size()] == L'\\');
    entry = below ? folders_.erase(entry) : std::next(entry);
  }
}

RemovalGuard& MachineRemovalGuard(const MachineFolders& machine) {
  static std::unique_ptr<RemovalGuard> guard;
  if (!guard) {
    std::vector<std::wstring> folders = ShellKnownFolders();
    for (const std::string& own : {machine.WindowsFolder(), machine.SystemFolder(), machine.TempFolder()})
      if (!own.empty()) folders.push_back(WidenedFromAnsi(own));
    // And every folder a package can name by a folder code (Quick Launch among them, which
    // the known-folder list of some systems lacks); codes for names give no absolute path.
    const std::string none;
    const std::vector<std::string> noValues;
    const FolderInputs inputs{none, none, none, noValues};
    for (int code = 1; code < folder_code::ShortFormFirst; ++code) {
      const std::string folder = WithTrailingBackslash(FolderValue(code, inputs, machine));
      if (IsAbsolutePath(folder)) folders.push_back(WidenedFromAnsi(folder));
    }
    guard = std::make_unique<RemovalGuard>(folders);
  }
  return *guard;
}

std::string UsableInstallDir(const std::string& recorded, RemovalGuard& guard) {
  OpenedItem folder;
  if (guard.Open(recorded, 0, folder) != RemovalRefusal::None) return {};
  if (folder.Handle && (folder.IsLink || folder.LinkFollowed)) return {};
  std::string plain;
  PlainForm(recorded, plain);
  return UsableInstallDir(plain, guard.TextFilter());
}

}  // namespace setup
