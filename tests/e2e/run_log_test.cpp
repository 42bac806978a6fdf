// The run log from outside: "/LOG=path" and "/LOG" alone write what the run did, line by line,
// and a log that cannot be written changes nothing.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "base/exit_code.h"
#include "corrupted_setup_box.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "package_writer.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

using namespace test_support;

// The tests below use mode 0 for an existing file that is kept and mode 1 for one that is
// replaced. The content "new" tells a written file from the "old" ones placed beforehand.
setup::builder::FileDefinition FileTo(const std::string& destination, int32_t existingFileMode) {
  setup::builder::FileDefinition file;
  file.bytes = std::vector<uint8_t>{'n', 'e', 'w'};
  file.destination = destination;
  file.existingFileMode = existingFileMode;
  file.fileTime = kFileTime;
  return file;
}

// One silent run meets four outcomes for a file: written, kept, replaced and failed. The log is
// then checked for a line on each, and the two existing files for their content.
TEST(RunLog, NamesTheCommandLinePackageModeLanguagePagesEachFileAndTheExitCode) {
  ScratchFolder target("run log target");
  ASSERT_TRUE(test_support::WriteFileBytes(target.Path() + "kept.txt", {'o', 'l', 'd'}));
  ASSERT_TRUE(test_support::WriteFileBytes(target.Path() + "replaced.txt", {'o', 'l', 'd'}));
  ASSERT_TRUE(test_support::WriteFileBytes(target.Path() + "blocker", {'x'}));
  setup::builder::PackageProject project = FlowProject({setup::setting::ShowWelcomePage});
  project.files.push_back(FileTo(target.Path() + "kept.txt", 0));
  project.files.push_back(FileTo(target.Path() + "replaced.txt", 1));
  // Its folder would have to be where a file is.
  project.files.push_back(FileTo(target.Path() + "blocker\\failed.txt", 1));
  const std::string log = target.Path() + "run log.txt";

  WizardRun run(std::move(project), "/S \"/LOG=" + log + "\"");
  const std::optional<DWORD> code = run.Child().WaitForExit(60000);
  // Fatal, because the code is dereferenced below and the log is complete only when the run has
  // ended.
  ASSERT_TRUE(code.has_value()) << "the silent run did not end";

  const std::vector<std::string> lines = ReadLines(log);
  SCOPED_TRACE(Joined(lines));
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("command line: "), std::string::npos);
  EXPECT_NE(lines.front().find("/LOG="), std::string::npos);
  // Cutting the last three characters of the application folder leaves its parent with the
  // trailing backslash, where package.exe lies. This relies on the folder's own name being three
  // characters long.
  const std::string package = run.AppFolder().substr(0, run.AppFolder().size() - 3) + "package.exe";
  WIN32_FILE_ATTRIBUTE_DATA data{};
  ASSERT_TRUE(GetFileAttributesExA(package.c_str(), GetFileExInfoStandard, &data));
  // The low half of the size is the whole size as long as the package stays below 4 GB.
  EXPECT_TRUE(HasLineStartingWith(lines, "package: " + package + " (" + std::to_string(data.nFileSizeLow) + " bytes)"));
  EXPECT_TRUE(HasLineStartingWith(lines, "mode: setup, silent"));
  EXPECT_TRUE(HasLineStartingWith(lines, "language: English"));
  EXPECT_FALSE(HasLineStartingWith(lines, "page shown: ")) << "a silent run shows no page";
  EXPECT_TRUE(HasLineStartingWith(lines, "installation started, folder " + run.AppFolder() + "\\"));
  EXPECT_TRUE(HasLineStartingWith(lines, "file written: " + run.AppFolder() + "\\readme.txt"));
  EXPECT_TRUE(HasLineStartingWith(lines, "file kept: " + target.Path() + "kept.txt"));
  EXPECT_TRUE(HasLineStartingWith(lines, "file replaced: " + target.Path() + "replaced.txt"));
  // The prefix ends before the error number, so the test does not depend on which error Windows
  // reports.
  EXPECT_TRUE(HasLineStartingWith(lines, "failed: file " + target.Path() + "blocker\\failed.txt (Windows error "));
  // The log must agree with the code the process really returned. The " (" after the number keeps
  // 1 from matching a line that says 10.
  EXPECT_EQ(lines.back().rfind("exit code " + std::to_string(*code) + " (", 0), 0u);
  EXPECT_EQ(test_support::ReadFileText(target.Path() + "kept.txt"), "old");
  EXPECT_EQ(test_support::ReadFileText(target.Path() + "replaced.txt"), "new");
}

TEST(RunLog, AnInteractiveRunLogsEachPageShown) {
  ScratchFolder scratch;
  const std::string log = scratch.Path() + "pages.log";
  // The quotes enclose the whole switch, so a path with spaces stays one argument.
  WizardRun run(FlowProject({setup::setting::ShowWelcomePage, setup::setting::ShowFolderPage}), "\"/LOG=" + log + "\"");
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  ASSERT_TRUE(w.OnPanel(setup::ui::id::WelcomePanel));
  Click(w.Control(setup::ui::id::NextButton));
  ASSERT_TRUE(w.OnPanel(setup::ui::id::FolderPanel));
  Click(w.Control(setup::ui::id::NextButton));
  HWND box = test_support::WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr) << "the closing message";
  test_support::PressOk(box);
  EXPECT_EQ(run.Child().WaitForExit(), static_cast<DWORD>(setup::ExitCode::Finished));

  std::vector<std::string> pages;
  // `sizeof` counts the closing zero of the literal: 13 - 1 = 12 characters are cut, and "page
  // shown: folder" gives "folder".
  for (const std::string& line : ReadLines(log))
    if (line.rfind("page shown: ", 0) == 0) pages.push_back(line.substr(sizeof "page shown: " - 1));
  // The whole list is compared, so a missing, repeated or misplaced page fails. "installing" is
  // logged too, although nothing is clicked there.
  EXPECT_EQ(pages, (std::vector<std::string>{"welcome", "folder", "installing"}));
  EXPECT_TRUE(HasLineStartingWith(ReadLines(log), "mode: setup, interactive"));
}

TEST(RunLog, AloneItIsNamedAfterThePackageInTheTemporaryFolder) {
  const std::string log = test_support::TempFolder() + "package.log";
  // A log left by an earlier run would otherwise satisfy the checks below even if this run wrote
  // none.
  DeleteFileA(log.c_str());
  WizardRun run(FlowProject({}), "/S /LOG");
  EXPECT_EQ(run.Child().WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::Finished));
  const std::vector<std::string> lines = ReadLines(log);
  EXPECT_TRUE(HasLineStartingWith(lines, "file written: " + run.AppFolder() + "\\readme.txt")) << Joined(lines);
  EXPECT_TRUE(HasLineStartingWith(lines, "exit code 0 (finished)")) << Joined(lines);
  DeleteFileA(log.c_str());
}

TEST(RunLog, APackageRefusedForDamageLogsTheReadersReason) {
  ScratchFolder scratch;
  const std::string package = scratch.Path() + "package.exe";
  // Twenty equal bytes are no package, so the runtime refuses the file before there is anything to
  // install.
  ASSERT_TRUE(test_support::WriteFileBytes(package, std::vector<uint8_t>(20, 0x59)));
  const std::string log = scratch.Path() + "damaged.log";

  // The runtime is started directly with the package path as its first argument, because WizardRun
  // takes a project and not a ready file.
  test_support::ChildProcess child =
      test_support::ChildProcess::Start(test_support::DosPath(SETUPRT_EXE), "\"" + package + "\" \"/LOG=" + log + "\"");
  // A fatal failure inside the helper leaves just the helper; the macro ends this test too. The
  // box must be answered before the wait, since the run goes on only after that.
  ASSERT_NO_FATAL_FAILURE(test_support::AnswerCorruptedSetupBox(child.Id()));
  EXPECT_EQ(child.WaitForExit(), static_cast<DWORD>(setup::ExitCode::PackageDamaged));

  const std::vector<std::string> lines = ReadLines(log);
  SCOPED_TRACE(Joined(lines));
  // The reason is the reader's own words, more than the bare fact of a refusal.
  ASSERT_TRUE(HasLineStartingWith(lines, "package refused: "));
  for (const std::string& line : lines) {
    if (line.rfind("package refused: ", 0) == 0) {
      // `sizeof` is 18 here, the 17 characters of the prefix and the closing zero, so the line
      // needs at least two characters of reason to pass.
      EXPECT_GT(line.size(), sizeof "package refused: ");
    }
  }
  EXPECT_EQ(lines.back(), "exit code 2 (damaged package)");
}

// The log's folder does not exist, so the file cannot be opened; the run must still install and
// end with the code of a successful one.
TEST(RunLog, ALogThatCannotBeWrittenChangesNothing) {
  WizardRun run(FlowProject({}), "/S \"/LOG=" + test_support::TempFolder() + "no such folder\\x\\run.log\"");
  EXPECT_EQ(run.Child().WaitForExit(60000), static_cast<DWORD>(setup::ExitCode::Finished));
  EXPECT_EQ(test_support::ReadFileText(run.AppFolder() + "\\readme.txt"), "read me");
}

// The lines of the boxes a run showed, each with its answer, in order.
std::vector<std::string> BoxLines(const std::string& log) {
  // The prefix "message " matches both "message shown: " and "message answered: ", so question and
  // answer stay next to each other.
  std::vector<std::string> boxes;
  for (const std::string& line : ReadLines(log))
    if (line.rfind("message ", 0) == 0) boxes.push_back(line);
  return boxes;
}

// Waits until the pressed box is gone, so that a following call cannot find the same one again.
// The handle returned is therefore no longer a window and serves just for the check against null,
// which means that no box appeared in time.
HWND AnswerBox(DWORD pid, int button) {
  HWND box = test_support::WaitForMessageBox(pid);
  if (box) {
    EXPECT_TRUE(PressBoxButton(box, button));
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  }
  return box;
}

TEST(RunLog, EveryBoxOfAnInteractiveRunIsLoggedWithItsAnswer) {
  namespace id = setup::ui::id;
  ScratchFolder scratch;
  const std::string log = scratch.Path() + "boxes.log";
  setup::builder::PackageProject project =
      FlowProject({setup::setting::ShowWelcomePage, setup::setting::ShowFolderPage});
  project.Set(setup::setting::StartMessage, "Close other programs first.");
  WizardRun run(project, "\"/LOG=" + log + "\"");
  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  ASSERT_NE(AnswerBox(run.Pid(), IDOK), nullptr) << "the start message";
  Click(w.Control(id::NextButton));
  ASSERT_TRUE(w.OnPanel(id::FolderPanel));
  // Escape asks whether to cancel. Answering No must leave the wizard open on its page, or the
  // second Escape would have no window to go to; Yes then ends the run.
  PostKey(w.Control(id::NextButton), VK_ESCAPE);
  ASSERT_NE(AnswerBox(run.Pid(), IDNO), nullptr) << "the cancel question";
  PostKey(w.Control(id::NextButton), VK_ESCAPE);
  ASSERT_NE(AnswerBox(run.Pid(), IDYES), nullptr) << "the cancel question again";
  EXPECT_EQ(run.Child().WaitForExit(), static_cast<DWORD>(setup::ExitCode::Cancelled));

  const std::string title = "Flow Test Setup";
  // The expected wording is taken from the run's own texts, so rewording the question does not
  // break the test.
  const std::string cancelQuestion = "message shown: " + title + ": " + run.Text(46);
  // Comparing the full list checks order and number as well: the same question appears twice, each
  // time followed by its own answer.
  EXPECT_EQ(BoxLines(log), (std::vector<std::string>{
                               "message shown: " + title + ": Close other programs first.",
                               "message answered: OK",
                               cancelQuestion,
                               "message answered: No",
                               cancelQuestion,
                               "message answered: Yes",
                           }));
  EXPECT_EQ(ReadLines(log).back(), "exit code 1 (cancelled)");
}

TEST(RunLog, TheClosingMessageIsLoggedWithItsAnswer) {
  ScratchFolder scratch;
  const std::string log = scratch.Path() + "closing.log";
  // With no pages enabled the run needs no click before the closing message, which makes that the
  // one box in the log.
  WizardRun run(FlowProject({}), "\"/LOG=" + log + "\"");
  ASSERT_NE(AnswerBox(run.Pid(), IDOK), nullptr) << "the closing message of a run without finish page";
  EXPECT_EQ(run.Child().WaitForExit(), static_cast<DWORD>(setup::ExitCode::Finished));
  EXPECT_EQ(BoxLines(log),
            (std::vector<std::string>{"message shown: Flow Test Setup: " + run.Text(83), "message answered: OK"}));
}

TEST(RunLog, ARefusalBoxIsLoggedWithItsAnswerBeforeTheEnd) {
  ScratchFolder scratch;
  const std::string log = scratch.Path() + "refusal.log";
  setup::builder::PackageProject project = FlowProject({setup::setting::ShowWelcomePage});
  project.Set(setup::setting::AllowedWindowsMask, "0");  // no Windows version at all
  WizardRun run(project, "\"/LOG=" + log + "\"");
  ASSERT_NE(AnswerBox(run.Pid(), IDOK), nullptr) << "the Windows version refusal";
  EXPECT_EQ(run.Child().WaitForExit(), static_cast<DWORD>(setup::ExitCode::CheckRefused));
  const std::vector<std::string> boxes = BoxLines(log);
  // Fatal, because both entries are indexed below.
  ASSERT_EQ(boxes.size(), 2u) << Joined(ReadLines(log));
  // The title is checked and the wording of the refusal is left open.
  EXPECT_EQ(boxes[0].rfind("message shown: Flow Test Setup: ", 0), 0u) << boxes[0];
  EXPECT_EQ(boxes[1], "message answered: OK");
  EXPECT_EQ(ReadLines(log).back(), "exit code 3 (refused)");
}

}  // namespace
