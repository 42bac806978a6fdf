#include "install/destination_file_win.h"

#include <windows.h>

#include <tuple>

#include "base/path_parts.h"
#include "install/handle_write_stream_win.h"

namespace setup {
namespace {

FILETIME ToFileTime(int64_t value) {
  const auto bits = static_cast<uint64_t>(value);
  return FILETIME{static_cast<DWORD>(bits), static_cast<DWORD>(bits >> 32)};
}

bool LastWriteTime(const std::string& path, FILETIME& time) {
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && GetFileTime(file.Get(), nullptr, nullptr, &time);
}

auto CalendarFields(const SYSTEMTIME& t) {
  // Most significant field first, so the tuples compare in time order. Ticks of 100 ns below a
  // millisecond are gone: 10,000,000 and 10,009,999 both give second 1, millisecond 0, and count
  // as equal.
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
    : destination_(destination),
      replaces_(action == DestinationAction::Replace),
      file_(replaces_ ? PendingFile::Staged(FolderPart(destination)) : PendingFile::At(destination)) {
  if (!file_.Created()) Fail();
}

// Keeps the first error: later calls fail only because this one did.
void DestinationFile::Fail() {
  if (!failed_) error_ = GetLastError();
  failed_ = true;
}

DestinationFile::~DestinationFile() { Discard(); }

void DestinationFile::Write(const void* data, uint32_t size) {
  if (!failed_ && !WriteAllToHandle(file_.Handle(), data, size)) Fail();
}

bool DestinationFile::Commit(int64_t fileTime) {
  if (!failed_) {
    const FILETIME time = ToFileTime(fileTime);
    SetFileTime(file_.Handle(), &time, &time, &time);  // a stamp that cannot be set does not stop the file
    if (!file_.Keep()) Fail();
  }
  if (failed_) {
    Discard();
    return false;
  }
  if (replaces_ && !MoveFileExA(file_.Path().c_str(), destination_.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    Fail();
    DeleteFileA(file_.Path().c_str());
    return false;
  }
  return true;
}

void DestinationFile::Discard() { file_.Drop(); }

}  // namespace setup
