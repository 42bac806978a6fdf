// The guard reads a file's volume from its folder and a folder's from when it was judged, so
// what it reports of an item must still be what the system reports of that item itself: the
// identity that the machine's folders are compared by, and the attributes a deletion acts on.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "base/win_handles.h"
#include "file_system.h"
#include "scratch_folder.h"
#include "uninstall/removal_guard_win.h"

namespace setup::test {
namespace {

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

struct SystemView {
  FileIdentity identity;
  DWORD attributes = 0;
};

SystemView AsTheSystemSees(const std::string& path) {
  const UniqueHandle opened(CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  EXPECT_TRUE(opened && GetFileInformationByHandle(opened.Get(), &info)) << path;
  return {{info.dwVolumeSerialNumber, (ULONGLONG{info.nFileIndexHigh} << 32) | info.nFileIndexLow},
          info.dwFileAttributes};
}

void ExpectSeenAsTheSystemSeesIt(const OpenedItem& item, const std::string& path) {
  ASSERT_TRUE(item.Handle) << path << ": Windows error " << item.Error;
  const SystemView expected = AsTheSystemSees(path);
  EXPECT_EQ(item.Identity.Volume, expected.identity.Volume);
  EXPECT_EQ(item.Identity.Number, expected.identity.Number);
  EXPECT_EQ(item.Attributes, expected.attributes);
}

TEST(RemovalGuardTest, EveryItemHasTheIdentityAndAttributesTheSystemGivesIt) {
  test_support::ScratchFolder scratch("removal guard");
  const std::string app = scratch.Path() + "app";
  const std::string elsewhere = scratch.Path() + "elsewhere";
  for (const std::string& folder : {app, app + "\\sub", app + "\\sub\\deeper", app + "\\never judged", elsewhere})
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder;
  for (const std::string& file : {app + "\\plain.txt", app + "\\read only.txt", app + "\\sub\\inner.txt",
                                  app + "\\sub\\deeper\\walked.txt", elsewhere + "\\original.txt"})
    ASSERT_TRUE(test_support::WriteFileBytes(file, {'x'})) << file;
  ASSERT_TRUE(SetFileAttributesA((app + "\\read only.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  // One file under two names in two folders: it is the same file by either.
  ASSERT_TRUE(CreateHardLinkA((app + "\\hard link.txt").c_str(), (elsewhere + "\\original.txt").c_str(), nullptr));
  const std::string longName = app + "\\a rather long file name.txt";
  ASSERT_TRUE(test_support::WriteFileBytes(longName, {'x'}));
  char shortName[MAX_PATH] = {};
  GetShortPathNameA(longName.c_str(), shortName, MAX_PATH);

  RemovalGuard guard({Wide(scratch.Path() + "Desktop")});
  struct Case {
    const char* what;
    std::string path;
  };
  const Case opened[] = {
      {"a file", app + "\\plain.txt"},
      {"a read-only file", app + "\\read only.txt"},
      {"a hard link", app + "\\hard link.txt"},
      {"a file by its short name", shortName},
      {"a file in a folder", app + "\\sub\\inner.txt"},
      {"a folder judged as the way to a file", app + "\\sub"},
      {"a folder not judged before", app + "\\never judged"},
      {"the folder of them all", app},
  };
  for (const Case& c : opened) {
    SCOPED_TRACE(c.what);
    OpenedItem item;
    ASSERT_EQ(guard.Open(c.path, 0, item), RemovalRefusal::None);
    ExpectSeenAsTheSystemSeesIt(item, c.path);
  }
  EXPECT_EQ(AsTheSystemSees(app + "\\hard link.txt").identity.Number,
            AsTheSystemSees(elsewhere + "\\original.txt").identity.Number);

  // A walk through a tree opens each entry from the folder opened before it.
  OpenedItem sub;
  ASSERT_EQ(guard.Open(app + "\\sub", 0, sub), RemovalRefusal::None);
  const OpenedItem deeper = guard.OpenEntry(sub, Wide(app + "\\sub\\deeper"), L"deeper", 0);
  {
    SCOPED_TRACE("a folder walked into");
    ExpectSeenAsTheSystemSeesIt(deeper, app + "\\sub\\deeper");
  }
  const OpenedItem walked = guard.OpenEntry(deeper, Wide(app + "\\sub\\deeper\\walked.txt"), L"walked.txt", 0);
  {
    SCOPED_TRACE("a file walked to");
    ExpectSeenAsTheSystemSeesIt(walked, app + "\\sub\\deeper\\walked.txt");
  }
  SetFileAttributesA((app + "\\read only.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace setup::test
