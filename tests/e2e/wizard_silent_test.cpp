// Silent runs: no window shows, the installation runs at once, and the program ends when it
// is done.

#include <gtest/gtest.h>

#include <windows.h>

#include "base/exit_code.h"
#include "file_system.h"
#include "package/setting_index.h"
#include "wizard_run.h"
#include "wizard_window.h"

namespace {

using namespace test_support;

// Joins the two halves of the FILETIME into one count of 100 ns units, comparable with kFileTime;
// -1 stands for a file whose attributes cannot be read.
int64_t LastWriteTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
  return (static_cast<int64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

TEST(WizardSilent, InstallsAtOnceWithoutEverShowingAWindow) {
  struct Case {
    const char* name;
    bool bySetting;
  };
  for (const Case c : {Case{"/S", false}, Case{"setting 110", true}}) {
    SCOPED_TRACE(c.name);
    test_support::RemoveRunTempFolders();
    setup::builder::PackageProject project =
        FlowProject({setup::setting::ShowWelcomePage, setup::setting::ShowFolderPage, setup::setting::ShowFinishPage});
    if (c.bySetting) project.Set(setup::setting::SilentByDefault, "1");
    setup::builder::FileDefinition nested;
    nested.bytes = std::vector<uint8_t>(100000, 0x42);
    nested.destination = "@$&%04\\data\\nested.bin";
    nested.fileTime = kFileTime + 10000000;
    project.files.push_back(nested);
    WizardRun run(std::move(project), c.bySetting ? "" : "/S");

    bool windowSeen = false;
    std::optional<DWORD> code;
    while (!(code = run.Child().WaitForExit(5))) windowSeen = windowSeen || ShowsAnyWindow(run.Pid());
    EXPECT_FALSE(windowSeen);
    EXPECT_EQ(code, static_cast<DWORD>(setup::ExitCode::Finished));
    EXPECT_EQ(test_support::ReadFileText(run.AppFolder() + "\\readme.txt"), "read me");
    EXPECT_EQ(LastWriteTime(run.AppFolder() + "\\readme.txt"), kFileTime);
    EXPECT_EQ(LastWriteTime(run.AppFolder() + "\\data\\nested.bin"), kFileTime + 10000000);
    EXPECT_EQ(test_support::RunTempFolders(), std::vector<std::string>{});
  }
}

}  // namespace
