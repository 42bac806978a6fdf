// The run log's name in the temporary folder is known to anyone ("<package>.log"): a link
// planted under it beforehand is neither followed nor written through, with "/LOG" and
// without it (where the log is written because an item failed). Wine cannot make junctions
// (setting a reparse point fails); a Unix symbolic link, which Wine follows when the file is
// opened, stands in for one.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "base/exit_code.h"
#include "file_system.h"
#include "package_writer.h"
#include "pages_wine.h"
#include "scratch_folder.h"
#include "wizard_run.h"

namespace {

using namespace test_support;

setup::builder::FileDefinition FileTo(const std::string& destination) {
  setup::builder::FileDefinition file;
  file.bytes = std::vector<uint8_t>{'n', 'e', 'w'};
  file.destination = destination;
  file.existingFileMode = 1;
  file.fileTime = kFileTime;
  return file;
}

TEST(RunLogPlantedLink, ALinkNamedLikeTheRunLogIsNotWrittenThrough) {
  const std::string log = TempFolder() + "package.log";
  for (const char* options : {"/S", "/S /LOG"}) {
    for (const bool dangling : {false, true}) {
      SCOPED_TRACE(std::string(options) + (dangling ? ", a link to nothing" : ", a link to a file"));
      ScratchFolder scratch("planted link");
      const std::string target = scratch.Path() + (dangling ? "not there.txt" : "canary.txt");
      if (!dangling) {
        ASSERT_TRUE(WriteFileBytes(target, {'a', 'l', 'i', 'v', 'e'}));
      }
      ASSERT_TRUE(RemoveTree(log) || !FileExists(log));
      ASSERT_EQ(
          RunUnixScript("ln -s " + ShellQuoted(UnixPath(target)) + " " + ShellQuoted(UnixPath(log)), scratch.Path()),
          0);

      setup::builder::PackageProject project = FlowProject({});
      // An item that fails, so that a run without "/LOG" writes its log too: its folder
      // would have to be where a file is.
      ASSERT_TRUE(WriteFileBytes(scratch.Path() + "blocker", {'x'}));
      project.files.push_back(FileTo(scratch.Path() + "blocker\\failed.txt"));
      WizardRun run(std::move(project), options);
      EXPECT_EQ(run.Child().WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::ItemsFailed));
      EXPECT_EQ(ReadFileText(run.AppFolder() + "\\readme.txt"), "read me") << "the run itself goes on";
      if (dangling) {
        EXPECT_FALSE(FileExists(target)) << "nothing is created where the link points";
      } else {
        EXPECT_EQ(ReadFileText(target), "alive");
      }
      EXPECT_EQ(RunUnixScript("test -L " + ShellQuoted(UnixPath(log)), scratch.Path()), 0) << "the link stays";
      RunUnixScript("rm -f " + ShellQuoted(UnixPath(log)), scratch.Path());
    }
  }
}

TEST(RunLogPlantedLink, APlainFileOfThatNameIsReplaced) {
  const std::string log = TempFolder() + "package.log";
  ASSERT_TRUE(WriteFileBytes(log, {'o', 'l', 'd', ' ', 'l', 'o', 'g'}));
  WizardRun run(FlowProject({}), "/S /LOG");
  EXPECT_EQ(run.Child().WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::Finished));
  const std::string text = ReadFileText(log).value_or("");
  EXPECT_EQ(text.rfind("command line: ", 0), 0u) << text;
  DeleteFileA(log.c_str());
}

}  // namespace
