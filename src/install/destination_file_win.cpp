#include "install/destination_file_win.h"

#include <windows.h>

#include <tuple>

#include "base/file_system_win.h"
#include "base/path_parts.h"

namespace setup {
namespace {

constexpr char kTemporaryPrefix[] = "~in";

FILETIME ToFileTime(int64_t value) {
  const auto bits = static_cast<uint64_t>(value);
  return FILETIME{static_cast<DWORD>(bits), static_cast<DWORD>(bits >> 32)};
}

bool LastWriteTime(const std::string& path, FILETIME& time) {
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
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

bool SetAllTimes(const std::string& path, int64_t fileTime) {
  UniqueHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
  const FILETIME time = ToFileTime(fileTime);
  return file && SetFileTime(file.Get(), &time, &time, &time);
}

}  // namespace

bool ShouldWriteFile(const std::string& destination, int32_t existingFileMode, int64_t storedTime) {
  if (!FileExists(destination)) return true;
  switch (existingFileMode) {
    case 1: return true;
    case 2: return StoredTimeIsLater(destination, storedTime);
    default: return false;
  }
}

ReplacementFile::ReplacementFile(const std::string& destination) : destination_(destination) {
  const std::string folder = FolderPart(destination);
  char name[MAX_PATH];
  if (GetTempFileNameA(folder.empty() ? "." : folder.c_str(), kTemporaryPrefix, 0, name) == 0) {
    Fail();
    return;
  }
  temporary_ = name;
  file_.Reset(CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                          nullptr));
  if (!file_) Fail();
}

// Keeps the first error: later calls fail only because this one did.
void ReplacementFile::Fail() {
  if (!failed_) error_ = GetLastError();
  failed_ = true;
}

ReplacementFile::~ReplacementFile() { Discard(); }

void ReplacementFile::Write(const void* data, uint32_t size) {
  if (failed_) return;
  DWORD written = 0;
  if (!WriteFile(file_.Get(), data, size, &written, nullptr)) return Fail();
  if (written != size) {
    SetLastError(ERROR_WRITE_FAULT);
    Fail();
  }
}

bool ReplacementFile::Commit(int64_t fileTime) {
  if (!failed_ && !CloseHandle(file_.Release())) Fail();
  if (!failed_) {
    SetAllTimes(temporary_, fileTime);  // a stamp that cannot be set does not stop the file
    if (MoveFileExA(temporary_.c_str(), destination_.c_str(), MOVEFILE_REPLACE_EXISTING)) {
      temporary_.clear();
      return true;
    }
    Fail();
  }
  Discard();
  return false;
}

void ReplacementFile::Discard() {
  file_.Reset();
  if (!temporary_.empty()) DeleteFileA(temporary_.c_str());
  temporary_.clear();
}

}  // namespace setup
