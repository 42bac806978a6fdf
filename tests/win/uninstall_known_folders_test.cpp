// The known folders the removal guard protects come from the shell's known-folder manager
// whatever apartment the asking thread is in: a silent removal's thread is in none, and the
// wizard's may be in the single-threaded one already.

#include <gtest/gtest.h>

#include <windows.h>
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "uninstall/known_folders_win.h"

namespace {

// Downloads has no numbered special folder: only the manager names it.
std::wstring DownloadsFolder() {
  PWSTR path = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Downloads, KF_FLAG_DONT_VERIFY, nullptr, &path))) folder = path;
  CoTaskMemFree(path);
  return folder;
}

std::vector<std::wstring> SortedFolders() {
  std::vector<std::wstring> folders = setup::ShellKnownFolders();
  std::sort(folders.begin(), folders.end());
  return folders;
}

// On a thread of its own, so no earlier test's apartment counts.
std::vector<std::wstring> FoldersOnAThread(bool inSingleThreadedApartment) {
  std::vector<std::wstring> folders;
  std::thread([&] {
    const bool joined = inSingleThreadedApartment && SUCCEEDED(CoInitialize(nullptr));
    folders = SortedFolders();
    if (joined) CoUninitialize();
  }).join();
  return folders;
}

TEST(KnownFoldersTest, TheManagersFoldersComeInNoApartmentAndInTheSingleThreadedOneAlike) {
  const std::wstring downloads = DownloadsFolder();
  ASSERT_FALSE(downloads.empty());
  const std::vector<std::wstring> inNone = FoldersOnAThread(false);
  EXPECT_TRUE(std::binary_search(inNone.begin(), inNone.end(), downloads));
  EXPECT_EQ(inNone, FoldersOnAThread(true));
}

}  // namespace
