// The test support's removal of what a test made: through Wine's own calls a link to a file
// takes its target with it and a link whose target is gone cannot be seen, so every test that
// makes links or names outside the code page would leave them in the prefix.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "file_system.h"
#include "pages_wine.h"
#include "scratch_folder.h"

namespace {

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

TEST(TestSupportRemoval, RemovesLinksAsLinksAndNamesOutsideTheCodePage) {
  test_support::ScratchFolder kept("removal kept");
  ASSERT_TRUE(test_support::WriteFileBytes(kept.Path() + "target.txt", {'k'}));
  const std::string tree = test_support::TempFolder() + "removal tree " + std::to_string(GetCurrentProcessId());
  ASSERT_TRUE(CreateDirectoryA(tree.c_str(), nullptr));
  const std::wstring foreign = Wide(tree) + L"\\\x65E5\x672C\x8A9E";
  ASSERT_TRUE(CreateDirectoryW(foreign.c_str(), nullptr));
  const HANDLE file = CreateFileW((foreign + L"\\\x0416.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_READONLY, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  const std::string unixTree = test_support::UnixPath(tree);
  ASSERT_EQ(test_support::RunUnixScript(
                "ln -s " + test_support::ShellQuoted(test_support::UnixPath(kept.Path() + "target.txt")) + " " +
                    test_support::ShellQuoted(unixTree + "/file link") + " && ln -s " +
                    test_support::ShellQuoted(test_support::UnixPath(kept.Path())) + " " +
                    test_support::ShellQuoted(unixTree + "/folder link") + " && ln -s /nowhere " +
                    test_support::ShellQuoted(unixTree + "/dangling link"),
                kept.Path()),
            0);

  EXPECT_TRUE(test_support::RemoveTree(tree + "\\"));
  EXPECT_FALSE(test_support::FolderExists(tree));
  EXPECT_EQ(test_support::ReadFileText(kept.Path() + "target.txt"), "k") << "what the links point at stays";
  EXPECT_TRUE(test_support::RemoveTree(tree)) << "nothing there is nothing to remove";
  EXPECT_FALSE(test_support::RemoveTree("C:\\")) << "a drive root is never removed";
}

}  // namespace
