#include "install/destination_file_win.h"

#include <windows.h>

#include <tuple>

#include "base/path_parts.h"

namespace setup {
namespace {

constexpr char kTemporaryPrefix[] = "~in";

FILETIME ToFileTime(int64_t value) {
  const auto bits = static_cast<uint64_t>(value);
  return FILETIME{static_cast<DWORD>(bits), static_cast<DWORD>(bits >> 32)};
}

bool LastWriteTime(const std::string& path, FILETIME& time) {
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && GetFileTime(file.Get(), nullptr, nullptr, &time);
}

auto CalendarFields(const SYSTEMTIME& t) {
  return std::make_tuple(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
}

bool StoredTimeIsLater(const std::string& destination, int64_t storedTime) {
  FILETIME existing;
  const FILETIME stored = ToFileTime(storedTime);
  SYSTEMTIME existingCalendar, storedCalendar;
  if (!LastWriteTime(destination, existing) || !FileTimeToSystemTime(&existing, &existingCalendar) ||
      !FileTimeToSystemTime(&stored, &storedCalendar))
    return false;
  return CalendarFields(storedCalendar) > CalendarFields(existingCalendar);
}

std::string TemporaryFileBeside(const std::string& destination) {
  const std::string folder = FolderPart(destination);
  char name[MAX_PATH];
  if (GetTempFileNameA(folder.empty() ? "." : folder.c_str(), kTemporaryPrefix, 0, name) == 0) return {};
  return name;
}

}  // namespace

DestinationAction ChooseDestinationAction(const std::string& destination, int32_t existingFileMode,
                                          int64_t storedTime) {
  // One attribute query. A folder of that name is no existing file: creating the file fails
  // there and is reported as the item's failure.
  const DWORD attributes = GetFileAttributesA(destination.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return DestinationAction::Create;
  switch (existingFileMode) {
    case 1:
      return DestinationAction::Replace;
    case 2:
      return StoredTimeIsLater(destination, storedTime) ? DestinationAction::Replace : DestinationAction::Keep;
    default:
      return DestinationAction::Keep;
  }
}

DestinationFile::DestinationFile(const std::string& destination, DestinationAction action)
    : destination_(destination), replaces_(action == DestinationAction::Replace) {
  const std::string target = replaces_ ? TemporaryFileBeside(destination) : destination;
  if (target.empty()) {
    Fail();
    return;
  }
  // GetTempFileNameA made the temporary file; a new destination must not exist yet.
  file_.Reset(CreateFileA(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                          replaces_ ? CREATE_ALWAYS : CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file_ || replaces_) written_ = target;
  if (!file_) Fail();
}

// Keeps the first error: later calls fail only because this one did.
void DestinationFile::Fail() {
  if (!failed_) error_ = GetLastError();
  failed_ = true;
}

DestinationFile::~DestinationFile() { Discard(); }

void DestinationFile::Write(const void* data, uint32_t size) {
  if (failed_) return;
  DWORD written = 0;
  if (!WriteFile(file_.Get(), data, size, &written, nullptr)) return Fail();
  if (written != size) {
    SetLastError(ERROR_WRITE_FAULT);
    Fail();
  }
}

bool DestinationFile::Commit(int64_t fileTime) {
  if (!failed_) {
    const FILETIME time = ToFileTime(fileTime);
    SetFileTime(file_.Get(), &time, &time, &time);  // a stamp that cannot be set does not stop the file
    if (!CloseHandle(file_.Release())) Fail();
  }
  if (!failed_ && (!replaces_ || MoveFileExA(written_.c_str(), destination_.c_str(), MOVEFILE_REPLACE_EXISTING))) {
    written_.clear();
    return true;
  }
  Fail();
  Discard();
  return false;
}

void DestinationFile::Discard() {
  file_.Reset();
  if (!written_.empty()) DeleteFileA(written_.c_str());
  written_.clear();
}

}  // namespace setup
