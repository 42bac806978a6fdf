// A temporary folder whose disk fills up while a file's data is gathered from two volumes, in
// a wizard run: the not-enough-space question for that drive, and after room is made and OK
// pressed the file is gathered anew and installed whole.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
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
using namespace test_support;

constexpr unsigned long long kDriveSize = 512 * 1024;
constexpr size_t kSpanningSize = 120000;
constexpr size_t kRoomLeft = 40 * 1024;

TEST(FullTempFolder, TheUserIsAskedForRoomAndTheFileIsGatheredAnew) {
  ScratchFolder scratch("full temp");
  SmallDrive drive(scratch.Path(), kDriveSize);
  if (!drive.Ready()) GTEST_SKIP() << "no RAM file system can be mounted here (needs root)";
  const std::string temp = drive.Root() + "temp";
  ASSERT_TRUE(CreateDirectoryA(temp.c_str(), nullptr));
  const ScopedEnvironment tempVariable("TEMP", temp);
  const ScopedEnvironment tmpVariable("TMP", temp);

  auto project = FlowProject({setting::ShowWelcomePage});
  project.layout.kind = setup::builder::FileLayoutKind::Volumes;
  project.layout.volumeSize = 80000;
  project.layout.volumeNamePattern = "span@$&%19.bin";
  project.fileDataCompression.compressed = false;
  setup::builder::FileDefinition spanning;
  spanning.bytes = NoiseBytes(kSpanningSize, 77);
  spanning.destination = "@$&%04\\spanning.bin";
  spanning.fileTime = kFileTime;
  project.files.push_back(spanning);
  WizardRun run(std::move(project));

  Wizard w{WaitForWizard(run.Pid())};
  ASSERT_NE(w.window, nullptr);
  // The drive holds the run's temporary folder by now; the filler leaves less room than the
  // gathered file needs.
  ULARGE_INTEGER free;
  ASSERT_TRUE(GetDiskFreeSpaceExA(drive.Root().c_str(), &free, nullptr, nullptr));
  ASSERT_GT(free.QuadPart, kRoomLeft + kSpanningSize);
  const std::string filler = temp + "\\filler.bin";
  ASSERT_TRUE(WriteFileBytes(filler, std::vector<uint8_t>(free.QuadPart - kRoomLeft, 'f')));
  ASSERT_TRUE(WaitFor([&] { return Enabled(w.Control(id::NextButton)); }));
  Click(w.Control(id::NextButton));

  HWND box = WaitForMessageBox(run.Pid());
  ASSERT_NE(box, nullptr) << "no question";
  EXPECT_EQ(MessageBoxText(box), run.Text(8) + std::string(1, drive.Letter()) + run.Text(48));
  EXPECT_EQ(WindowText(box), run.Text(42));
  EXPECT_FALSE(FileExists(run.AppFolder() + "\\spanning.bin")) << "written before its data was there";
  ASSERT_TRUE(DeleteFileA(filler.c_str()));
  PressOk(box);

  // Without a finish page the closing message follows.
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  if (HWND closing = WaitForMessageBox(run.Pid(), 20000)) PressOk(closing);
  EXPECT_EQ(run.Child().WaitForExit(), static_cast<DWORD>(setup::ExitCode::Finished));
  EXPECT_EQ(ReadFileBytes(run.AppFolder() + "\\spanning.bin"), spanning.bytes);
  EXPECT_EQ(ReadFileText(run.AppFolder() + "\\readme.txt"), "read me");
}

}  // namespace
