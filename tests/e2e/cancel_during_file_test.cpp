// Cancelling while one large file is written: messages run inside the file, so the question
// comes at once; the extraction is left at once too, the half-written file is removed, and
// the run log ends with the answer and the exit code.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/exit_code.h"
#include "file_system.h"
#include "noise_bytes.h"
#include "package/setting_index.h"
#include "pages_wine.h"
#include "process_helpers.h"
#include "scratch_folder.h"
#include "ui/control_ids.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

namespace id = setup::ui::id;
namespace setting = setup::setting;
using setup::ExitCode;
using namespace test_support;

// 33,554,432 bytes, meant to keep the writing going until the question appears; the end of the
// test fails if the file was already complete by then.
constexpr size_t kLargeSize = 32u << 20;

// Takes the size from the file's attributes without opening it for reading, so the check does not
// compete with the setup that is writing it. A missing file and an empty one both give 0.
uint64_t SizeOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  // The high half counts units of 4 GiB: high 1 and low 0 give 4,294,967,296.
  return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

TEST(CancelDuringFile, TheQuestionComesWithinTwoSecondsAndTheUnfinishedFileIsRemoved) {
  auto project = FlowProject({setting::ShowWelcomePage});
  project.fileDataCompression.level = 0;  // quick to build; decoding noise still takes seconds
  setup::builder::FileDefinition large;
  large.bytes = test_support::NoiseBytes(kLargeSize, 12345);
  large.destination = "@$&%04\\large.bin";
  large.fileTime = kFileTime;
  project.files.push_back(std::move(large));
  ScratchFolder scratch;
  const std::string log = scratch.Path() + "cancel.log";
  WizardRun run(std::move(project), "\"/LOG=" + log + "\"");
  const std::string target = run.AppFolder() + "\\large.bin";

  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  ASSERT_TRUE(WaitFor([&] { return Enabled(w.Control(id::NextButton)); }));
  Click(w.Control(id::NextButton));
  // Waiting for the first bytes puts the cancel inside this file and not before it.
  ASSERT_TRUE(WaitFor([&] { return SizeOf(target) > 0; }, 30000)) << "the large file is written in place";

  const uint64_t sizeAtClose = SizeOf(target);
  const DWORD start = GetTickCount();
  PostMessageA(w.window, WM_CLOSE, 0, 0);  // what the Cancel button does
  HWND box = test_support::WaitForMessageBox(run.Pid(), 2000);
  // Unsigned subtraction stays right even if the tick counter wraps to 0 between the two readings.
  const DWORD answered = GetTickCount() - start;
  ASSERT_NE(box, nullptr) << "no question within 2 s";
  std::printf("cancel question after %lu ms, %llu of %zu bytes written\n", answered,
              static_cast<unsigned long long>(sizeAtClose), kLargeSize);
  EXPECT_EQ(test_support::MessageBoxText(box), run.Text(46));
  // Measured while the box is still open, because the answer Yes lets the setup remove the file.
  const uint64_t sizeAtQuestion = SizeOf(target);
  PressBoxButton(box, IDYES);
  EXPECT_EQ(run.Child().WaitForExit(), static_cast<DWORD>(ExitCode::Cancelled));
  const std::vector<std::string> lines = ReadLines(log);
  // Two lines must exist before end() - 2 is formed; a shorter log would put the iterator before
  // the beginning.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"message answered: Yes", "exit code 1 (cancelled)"}))
      << Joined(lines);
  EXPECT_FALSE(HasLineStartingWith(lines, "installation finished"));
  EXPECT_EQ(RunTempFolders(), std::vector<std::string>{});
  // The file's absence proves something only if the cancel met it unfinished, so a size already at
  // 33,554,432 fails the test instead of passing it.
  if (sizeAtQuestion < kLargeSize)
    EXPECT_FALSE(test_support::FileExists(target)) << "the unfinished file stays behind";
  else
    ADD_FAILURE() << "the file was complete before the question; make it larger";
}

}  // namespace
